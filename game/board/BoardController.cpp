/*
 * Hosts the board screen: it picks a board template for a level, copies it under its own element
 * and hands the copy its id and a link back here. Showing the screen also loads the card pictures,
 * which the board later asks for by style name through GetFront and GetBack. At the end of a match
 * the board calls ShowLeaderboard, which passes the chips on and hides this screen.
 */
#include "game/board/BoardController.h"

#include "engine/core/Log.h"
#include "engine/scene/Element.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TypeBuilder.h"
#include "game/board/Board.h"
#include "game/board/LeaderboardController.h"
#include "game/startup/NavigationController.h"
#include "game/ui/SafeArea.h"
#include "game/ui/Utils.h"

#include <algorithm>
#include <cctype>

namespace partida {
namespace {

std::string LowerAscii(std::string text) {
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // plain char can hold for non-ASCII bytes.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

void BoardController::OpenLevel(const Level& opened) {
    // Done before the template lookup, so a level without a template leaves the screen empty
    // rather than showing the previous board.
    Utils::ClearChildren(GetElement());
    level = opened;
    const std::string id = LowerAscii(opened.id);
    const Board* original = TemplateFor(id);
    if (!original) {
        Log::Error("BoardController: no board template for " + id);
        return;
    }
    Element& copy = GetScene().Instantiate(original->GetElement(), GetElement());
    copy.SetActive(true);
    Board* board = copy.GetComponent<Board>();
    if (!board) return;
    // This and the two assignments below must be done before the board's first frame, when
    // OnFirstFrame uses boardId to find the die pictures.
    if (board->safeArea) board->safeArea->canvas = RootCanvas(GetScene());
    board->boardController = this;
    board->boardId = id;
    ShowContainer();
}

Ref<Canvas> BoardController::RootCanvas(const Scene& scene) {
    // Prefers the canvas held by the navigation controller; a scene without one falls back to the
    // canvas on its root element.
    if (NavigationController* navigation = NavigationController::Instance();
        navigation && navigation->canvas)
        return navigation->canvas;
    return scene.Root().GetComponent<Canvas>();
}

const Board* BoardController::TemplateFor(std::string_view id) const {
    // Holds pointers to the references, so they are read at lookup time and nothing is copied. The
    // names are lower case and compared exactly, so callers lower the id first.
    const std::pair<std::string_view, const Ref<Board>*> table[] = {{"hammered", &hammered_},
                                                                    {"hot", &hot_},
                                                                    {"couple", &couple_},
                                                                    {"flash", &flash_},
                                                                    {"xxl", &xxl_}};
    for (const auto& [name, board] : table) {
        // A known name returns its own template even if that reference is empty; the classic board
        // stands in just for names outside the table.
        if (id == name) return board->Get();
    }
    return classic_.Get();
}

int BoardController::CellCountOf(std::string_view levelId) const {
    // Counts the cells on the template itself, so no board has to be created; without a template
    // the answer is 0.
    const Board* board = TemplateFor(LowerAscii(std::string(levelId)));
    return board ? board->CellCount() : 0;
}

void BoardController::ShowContainer() {
    LoadCards();
    GetElement().SetActive(true);
}

void BoardController::HideContainer() {
    GetElement().SetActive(false);
}

void BoardController::NextContainer() {
    NotImplemented("BoardController", "NextContainer");
}

void BoardController::PrevContainer() {
    NotImplemented("BoardController", "PrevContainer");
}

void BoardController::LoadCards() {
    if (CardsLoaded()) return;
    // Both maps are created before loading, so they exist even when a folder holds no pictures,
    // and a lookup then simply finds nothing.
    frontCards_.emplace();
    backCards_.emplace();
    ResourceStore& resources = GetScene().Resources();
    const std::vector<PicturePtr> fronts = resources.LoadAllPictures("Cards/Front");
    const std::vector<PicturePtr> backs = resources.LoadAllPictures("Cards/Back");
    // Keyed by picture name, which must match the style asked for. If two pictures share a name,
    // emplace keeps the first.
    for (const PicturePtr& picture : fronts)
        frontCards_->emplace(picture->Name(), picture);
    for (const PicturePtr& picture : backs)
        backCards_->emplace(picture->Name(), picture);
}

PicturePtr BoardController::Find(const std::optional<PictureMap>& cards, std::string_view folder,
                                 std::string_view name) {
    // Cards not yet loaded and an unknown name end the same way: an error in the log and a null
    // picture, which the caller must be ready to receive.
    if (cards) {
        if (const auto found = cards->find(name); found != cards->end()) return found->second;
    }
    Log::Error("BoardController: no card picture Cards/" + std::string(folder) + "/" +
               std::string(name));
    return nullptr;
}

PicturePtr BoardController::GetFront(std::string_view name) const {
    return Find(frontCards_, "Front", name);
}

PicturePtr BoardController::GetBack(std::string_view name) const {
    return Find(backCards_, "Back", name);
}

void BoardController::ShowLeaderboard(const std::vector<Ref<PlayerChip>>& chips) {
    // A leaderboard set on this component wins; the navigation controller's is the fallback.
    LeaderboardController* leaderboard = leaderboardController_.Get();
    if (NavigationController* navigation = NavigationController::Instance();
        !leaderboard && navigation)
        leaderboard = navigation->leaderboardController.Get();
    // The chips belong to the board, so they are handed over before the screen is hidden. The
    // screen is hidden even when no leaderboard was found.
    if (leaderboard) leaderboard->Show(chips);
    HideContainer();
}

void BoardController::Describe(TypeBuilder<BoardController>& type) {
    type.Field("leaderboardController", &BoardController::leaderboardController_)
        .Field("classic", &BoardController::classic_)
        .Field("hammered", &BoardController::hammered_)
        .Field("hot", &BoardController::hot_)
        .Field("couple", &BoardController::couple_)
        .Field("flash", &BoardController::flash_)
        .Field("xxl", &BoardController::xxl_)
        .Operation("ShowContainer", &BoardController::ShowContainer)
        .Operation("HideContainer", &BoardController::HideContainer)
        .Operation("NextContainer", &BoardController::NextContainer)
        .Operation("PrevContainer", &BoardController::PrevContainer)
        .Operation("LoadCards", &BoardController::LoadCards);
}

} // namespace partida
