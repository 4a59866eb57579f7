#include "game/board/Board.h"

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/Random.h"
#include "engine/scene/Element.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/services/AnalyticsService.h"
#include "engine/services/DeviceServices.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "game/board/BoardController.h"
#include "game/board/Card.h"
#include "game/board/PlayerChip.h"
#include "game/board/PlayerTurn.h"
#include "game/board/Waypoint.h"
#include "game/content/TextManager.h"
#include "game/menus/LevelSelectorController.h"
#include "game/model/Player.h"
#include "game/popups/InfoPopup.h"
#include "game/startup/GameManager.h"
#include "game/startup/GameState.h"
#include "game/startup/NavigationController.h"
#include "game/ui/LocalizedText.h"
#include "game/ui/SafeArea.h"
#include "game/ui/Utils.h"
#include "game/ui/Feedback.h"

#include <algorithm>
#include <cmath>

namespace partida {

Ref<Board>& Board::instance_ = GameState::Shared().board;
namespace {

// The card style of a category: the three hot grades share one.
std::string CardStyle(std::string_view category) {
    return category.find("hot") != std::string_view::npos ? "hot" : std::string(category);
}

} // namespace

void Board::OnCreate() {
    if (instance_ && instance_ != this && !instance_->IsDestroyed())
        instance_->GetElement().Destroy();
    instance_ = this;
    if (cardPopup_) cardPopup_->SetBoard(*this);
    const Ref<Canvas> canvas = BoardController::RootCanvas(GetScene());
    if (cardSafeArea_) cardSafeArea_->canvas = canvas;
    if (howToPlaySafeArea_) howToPlaySafeArea_->canvas = canvas;
}

void Board::OnFirstFrame() {
    diceSides_ = GetScene().Resources().LoadAllPictures("Dices/" + boardId);
    if (diceSides_.size() < 2) {
        // A die of fewer than two faces has no result: play with the classic die instead.
        Log::Error("Board " + boardId + ": the die needs at least two pictures under Dices/" +
                   boardId + "; using Dices/" + std::string(kFallbackDie));
        diceSides_ = GetScene().Resources().LoadAllPictures("Dices/" + std::string(kFallbackDie));
    }
    InstantiateTurn();
    InstantiateChips();
    turn = -1;
    ChangeTurn();
    if (doneText_) doneText_->SetText();
    // The board's other labels (hints, controls) follow the current language too.
    std::vector<LocalizedText*> texts;
    GetElement().GetComponentsInChildren(texts, true);
    for (LocalizedText* text : texts) {
        if (text != doneText_.Get()) text->SetText();
    }
}

void Board::OnFrame(float deltaSeconds) {
    secsInBoard_ += deltaSeconds;
}

void Board::InstantiateTurn() {
    turnList_.clear();
    if (!turnContainer_ || !turnTemplate_) return;
    Utils::ClearChildren(*turnContainer_);
    for (const auto& player : Player::GetPlayers()) {
        Element& copy = GetScene().Instantiate(*turnTemplate_, *turnContainer_);
        copy.SetActive(true);
        auto* entry = copy.GetComponent<PlayerTurn>();
        if (!entry) continue;
        entry->SetPlayer(*player);
        turnList_.emplace_back(entry);
    }
}

void Board::InstantiateChips() {
    chipList_.clear();
    if (!chipContainer_ || !chipTemplate_) return;
    Utils::ClearChildren(*chipContainer_);
    for (const auto& player : Player::GetPlayers()) {
        Element& copy = GetScene().Instantiate(*chipTemplate_, *chipContainer_);
        copy.SetActive(true);
        auto* chip = copy.GetComponent<PlayerChip>();
        if (!chip) continue;
        chip->SetBoard(*this);
        chip->SetPlayer(*player);
        chipList_.emplace_back(chip);
    }
}

void Board::ChangeTurn() {
    if (chipList_.empty()) return;
    turn = (turn + 1) % static_cast<int>(chipList_.size());
    for (std::size_t i = 0; i < turnList_.size(); ++i) {
        if (turnList_[i]) turnList_[i]->SetHighlighted(static_cast<int>(i) == turn);
    }
    canThrow = true;
    if (diceImage_) {
        if (auto* button = diceImage_->GetComponent<Button>()) button->SetInteractable(true);
    }
    if (cardPopup_) cardPopup_->GetElement().SetActive(false);
    if (static_cast<std::size_t>(turn) < turnList_.size()) {
        if (const PlayerTurn* entry = turnList_[static_cast<std::size_t>(turn)].Get()) {
            if (scrollRect_) scrollRect_->ScrollIntoView(entry->GetElement(), kStripSeconds);
            if (turnText_ && entry->GetPlayer())
                turnText_->SetText(Utils::TurnOf(entry->GetPlayer()->playerName));
        }
    }
    Feedback::Vibrate();
}

void Board::ThrowDice() {
    if (!canThrow) return;
    canThrow = false;
    if (diceImage_) {
        if (auto* button = diceImage_->GetComponent<Button>()) button->SetInteractable(false);
    }
    Feedback::Play("die");
    Feedback::Vibrate();
    StartTask(Roll());
}

int Board::DrawFace() const {
    const int sides = static_cast<int>(diceSides_.size());
    return sides < 2 ? 1 : Platform::Current().Rng().Range(1, sides);
}

Task Board::Roll() {
    int face = 1;
    for (int i = 0; i < kRollFaces; ++i) {
        face = DrawFace();
        if (diceImage_ && static_cast<std::size_t>(face) <= diceSides_.size())
            diceImage_->SetPicture(diceSides_[static_cast<std::size_t>(face - 1)]);
        co_await Task::Seconds(kFaceSeconds);
    }
    if (turn < 0 || static_cast<std::size_t>(turn) >= chipList_.size()) co_return;
    if (PlayerChip* chip = chipList_[static_cast<std::size_t>(turn)].Get()) chip->Move(face);
}

Board::Fan Board::FanOut(int count, float cellSize, float chipSize) {
    Fan fan;
    if (count <= 1) {
        fan.offsets.assign(static_cast<std::size_t>(std::max(count, 0)), Vec2{});
        return fan;
    }
    const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    const int rows = (count + columns - 1) / columns;
    // The grid spreads a little past the cell; neighbours may overlap a sliver, never hide.
    const float slot = cellSize * 1.3f / static_cast<float>(std::max(columns, rows));
    fan.scale = chipSize > 0.0f ? std::min(1.0f, slot * 1.15f / chipSize) : 1.0f;
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        const int inRow = std::min(columns, count - row * columns);
        const float x = (static_cast<float>(i % columns) - (inRow - 1) / 2.0f) * slot;
        const float y = ((rows - 1) / 2.0f - static_cast<float>(row)) * slot;
        fan.offsets.push_back({x, y});
    }
    return fan;
}

void Board::ArrangeCell(int cell) {
    if (cell < 0 || cell >= CellCount()) return;
    std::vector<PlayerChip*> standing;
    for (const Ref<PlayerChip>& chip : chipList_) {
        if (chip && chip->currentCell == cell && !chip->IsWalking()) standing.push_back(chip.Get());
    }
    if (standing.empty()) return;
    const Element& place = waypointContainer_->Child(static_cast<std::size_t>(cell));
    const Vec2 size = place.Transform().Size();
    const Fan fan = FanOut(static_cast<int>(standing.size()), std::min(size.x, size.y),
                           standing.front()->GetElement().Transform().Size().x);
    const Vec2 middle = place.WorldPosition();
    for (std::size_t i = 0; i < standing.size(); ++i)
        standing[i]->StandAt(middle + fan.offsets[i], fan.scale);
}

int Board::CellCount() const {
    return waypointContainer_ ? static_cast<int>(waypointContainer_->ChildCount()) : 0;
}

Vec2 Board::CellPosition(int cell) const {
    if (cell < 0 || cell >= CellCount()) return {};
    return waypointContainer_->Child(static_cast<std::size_t>(cell)).WorldPosition();
}

void Board::ShowCard(int cell) {
    if (!cardPopup_ || cell < 0 || cell >= CellCount()) return;
    const auto* waypoint =
        waypointContainer_->Child(static_cast<std::size_t>(cell)).GetComponent<Waypoint>();
    const std::string category(ToString(waypoint ? waypoint->type : CardType::NONE));
    const std::string style = CardStyle(category);
    Card& card = *cardPopup_;
    if (boardController)
        card.SetPictures(boardController->GetFront(style), boardController->GetBack(style));
    card.SetTitle(GameManager::GetLocalizedText(style));
    TextManager* texts = TextManager::Instance();
    card.SetPhrase(texts ? texts->GetPhraseFromCategoryBoard(category, boardId, turn) : "");
    card.Draw();
    if (style == "hot") Feedback::Play("hot");
}

void Board::HideCard() {
    if (cardPopup_) cardPopup_->GetElement().SetActive(false);
    ChangeTurn();
}

void Board::GameOver() {
    if (boardController) boardController->ShowLeaderboard(chipList_);
}

void Board::Back_Click() {
    InfoPopup* question = leavePopup_.Get();
    if (!question) {
        LeaveConfirm_Click();
        return;
    }
    if (!question->IsOpen()) question->Show();
}

void Board::LeaveCancel_Click() {
    if (InfoPopup* question = leavePopup_.Get(); question && question->IsOpen()) question->Hide();
}

void Board::LeaveConfirm_Click() {
    Platform::Current().Analytics().Send("ExitBoard_" + boardId,
                                         {{"minutes", secsInBoard_ / 60.0f}});
    if (NavigationController* navigation = NavigationController::Instance();
        navigation && navigation->levelSelectorController)
        navigation->levelSelectorController->ShowContainer();
    if (boardController) boardController->HideContainer();
    // The match ends here: what is left of it goes with the next board.
    GetElement().Destroy();
}

void Board::Instructions_Click() {
    for (const Ref<LocalizedText>& text :
         {instructionsText_, instructionsTitle_, instructionsSubTitle_}) {
        if (text) text->SetText();
    }
    FitInstructions();
    if (instructionsScroll_) instructionsScroll_->SetVerticalNormalizedPosition(1.0f);
    if (!instructions_) return;
    instructions_->SetActive(true);
    if (auto* player = instructions_->GetComponent<AnimationPlayer>()) player->Play("Appear");
}

void Board::FitInstructions() {
    ScrollView* scroll = instructionsScroll_.Get();
    const LocalizedText* text = instructionsText_.Get();
    const Label* label = text ? text->GetComponent<Label>() : nullptr;
    if (!scroll || !scroll->Content() || !label) return;
    GetScene().ForceLayout();
    const auto height = label->MeasuredHeight(label->GetElement().Transform().Size().x);
    if (!height) return;
    // A line to spare: a window's whole-pixel font sizes come out a little taller or shorter.
    const float room = *height + label->FontSize() * 1.5f;
    scroll->Content()->Transform().sizeDelta.y =
        std::max(scroll->Viewport()->Transform().Size().y, room);
}

void Board::InstructionsClose_Click() {
    if (!instructions_) return;
    if (auto* player = instructions_->GetComponent<AnimationPlayer>()) player->Play("Disappear");
}

bool Board::OnBack() {
    const auto* panel = instructions_ ? instructions_->GetComponent<AnimationPlayer>() : nullptr;
    if (instructions_ && instructions_->ActiveInHierarchy() &&
        (!panel || panel->CurrentState() != "Disappear")) {
        InstructionsClose_Click();
        return true;
    }
    Back_Click();
    return true;
}

void Board::Describe(TypeBuilder<Board>& type) {
    type.Field("boardId", &Board::boardId)
        .Field("safeArea", &Board::safeArea)
        .Field("scrollRect", &Board::scrollRect_)
        .Field("howToPlaySafeArea", &Board::howToPlaySafeArea_)
        .Field("cardSafeArea", &Board::cardSafeArea_)
        .Field("turnTemplate", &Board::turnTemplate_)
        .Field("turnContainer", &Board::turnContainer_)
        .Field("chipTemplate", &Board::chipTemplate_)
        .Field("chipContainer", &Board::chipContainer_)
        .Field("waypointContainer", &Board::waypointContainer_)
        .Field("cardPopup", &Board::cardPopup_)
        .Field("instructions", &Board::instructions_)
        .Field("instructionsText", &Board::instructionsText_)
        .Field("instructionsTitle", &Board::instructionsTitle_)
        .Field("instructionsSubTitle", &Board::instructionsSubTitle_)
        .Field("instructionsScroll", &Board::instructionsScroll_)
        .Field("doneText", &Board::doneText_)
        .Field("diceImage", &Board::diceImage_)
        .Field("turnText", &Board::turnText_)
        .Field("leavePopup", &Board::leavePopup_)
        .Operation("ThrowDice", &Board::ThrowDice)
        .Operation("ChangeTurn", &Board::ChangeTurn)
        .Operation("ShowCard", &Board::ShowCard)
        .Operation("HideCard", &Board::HideCard)
        .Operation("GameOver", &Board::GameOver)
        .Operation("Back_Click", &Board::Back_Click)
        .Operation("LeaveConfirm_Click", &Board::LeaveConfirm_Click)
        .Operation("LeaveCancel_Click", &Board::LeaveCancel_Click)
        .Operation("Instructions_Click", &Board::Instructions_Click)
        .Operation("InstructionsClose_Click", &Board::InstructionsClose_Click);
}

} // namespace partida
