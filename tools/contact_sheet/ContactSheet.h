#pragma once

#include "engine/resources/ResourceStore.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/TextRun.h"

#include <deque>
#include <string>
#include <vector>

namespace partida {

// One labelled grid of every picture the content ships (avatars, cards, dice, level buttons,
// flags, cells, interface icons, backgrounds), drawn as a draw list so the game's own
// renderer shows each picture as the game will.
class ContactSheet {
  public:
    explicit ContactSheet(ResourceStore& store);

    // The sheet scaled as large as fits the canvas. The list points into this sheet.
    const DrawList& Build();
    std::size_t PictureCount() const;

  private:
    struct Item {
        std::string label;
        PicturePtr picture;
        // Under the first item of a group: what the group is (a die's board).
        std::string caption;
    };
    struct Section {
        std::string title;
        float cellWidth = 0.0f;
        // Items come in groups of this many (a die's faces) that are never split over rows.
        std::size_t group = 1;
        std::vector<Item> items;
    };

    void AddFolder(const std::string& title, const std::string& folder, float cellWidth);
    void AddDice(float cellWidth);
    // Lays the sheet out at `scale`; returns the height used, and emits draws when asked.
    float Place(float scale, bool emit);
    void EmitItem(const Item& item, const Rect& cell, float groupWidth);
    void EmitText(const std::string& text, const Rect& rect, float size,
                  HorizontalAlign align = HorizontalAlign::Center);

    ResourceStore& store_;
    std::vector<Section> sections_;
    std::deque<std::vector<TextRun>> labels_;
    DrawList list_;
};

} // namespace partida
