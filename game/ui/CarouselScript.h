#pragma once

#include "engine/core/Color.h"
#include "engine/input/BackReceiver.h"
#include "engine/input/DragReceiver.h"
#include "engine/layout/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace partida {

class RectTransform;
template <typename T> class TypeBuilder;

// Turns its panel's children (pages one panel width apart) into a swipeable carousel with a
// row of page buttons. A drag moves the panel with the finger by at most one page; at the end
// it settles, eased over `easing` seconds, on the next, previous or same page depending on
// whether the drag passed `percentThreshold` of the width. At most one page per drag.
class CarouselScript : public Component, public DragReceiver, public BackReceiver {
  public:
    int CurrentPage() const { return currentPage_; }
    int TotalPages() const { return totalPages_; }

    void OnDrag(const PointerData& pointer) override;
    void OnEndDrag(const PointerData& pointer) override;
    // With `backPages`, the back control goes to the previous page (not past the first).
    bool OnBack() override;

    static void Describe(TypeBuilder<CarouselScript>& type);

  protected:
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDisable() override;

  private:
    void ClearButtonsContainer();
    void ClearPages();
    Task SmoothMove(Vec2 startpos, Vec2 endpos, float seconds);
    void SelectButton();
    void MoveWithButton(int page);
    float Width() const;
    Vec2 Position() const;

    Vec2 panelLocation_;
    Vec2 startPosition_;
    float percentThreshold_ = 0.2f;
    float easing_ = 0.5f;
    bool hideButtonsLast_ = false;
    bool backPages_ = false;
    Ref<Element> buttonsContainer_;
    Ref<Element> pageButtonTemplate_;
    Color selectedColor_ = Color::White();
    Color defaultColor_ = Color::White();
    int totalPages_ = 0;
    int currentPage_ = 1;
    RectTransform* rt_ = nullptr;
};

} // namespace partida
