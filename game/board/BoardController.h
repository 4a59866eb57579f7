#pragma once

#include "engine/resources/ResourceStore.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/model/Level.h"
#include "game/startup/IGeneralContainer.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace partida {

class Board;
class Canvas;
class Scene;
class LeaderboardController;
class PlayerChip;
template <typename T> class TypeBuilder;

// The board screen: holds one board match at a time, copied from the template the level's id
// picks, keeps the card art every board shares, and hands a finished match to the ranking.
class BoardController final : public Component, public IGeneralContainer {
  public:
    using PictureMap = std::map<std::string, PicturePtr, std::less<>>;

    static void Describe(TypeBuilder<BoardController>& type);

    // Kept for reference only.
    Level level;

    // Discards the board held so far and starts `level` on a fresh copy of its template.
    void OpenLevel(const Level& level);
    void ShowContainer() override;
    void HideContainer() override;
    void NextContainer() override;
    void PrevContainer() override;
    void LoadCards();
    // The picture stored under `name`; none, with an error line, when there is none.
    PicturePtr GetFront(std::string_view name) const;
    PicturePtr GetBack(std::string_view name) const;
    void ShowLeaderboard(const std::vector<Ref<PlayerChip>>& chips);
    // The number of cells of the board `levelId` opens; 0 without a template.
    int CellCountOf(std::string_view levelId) const;

    // The root drawing surface the navigation registry carries, else the scene root's.
    static Ref<Canvas> RootCanvas(const Scene& scene);

    bool CardsLoaded() const { return frontCards_.has_value() && backCards_.has_value(); }

  private:
    const Board* TemplateFor(std::string_view id) const;

    static PicturePtr Find(const std::optional<PictureMap>& cards, std::string_view folder,
                           std::string_view name);

    Ref<LeaderboardController> leaderboardController_;
    Ref<Board> classic_;
    Ref<Board> hammered_;
    Ref<Board> hot_;
    Ref<Board> couple_;
    Ref<Board> flash_;
    Ref<Board> xxl_;
    std::optional<PictureMap> frontCards_;
    std::optional<PictureMap> backCards_;
};

} // namespace partida
