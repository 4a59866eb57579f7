/*
 * Runs a match from first frame to leaderboard. ChangeTurn unlocks the die, ThrowDice locks it and
 * starts Roll, which moves the chip; ShowCard then draws and records the card of a cell, and
 * HideCard passes the turn on. The turn, the strip entries and the chips are indexed by seat, the
 * order of play, and RosterIndex converts a seat to a roster position. Progress goes through the
 * journal, which is saved at each turn and card and can take back the last move. A saved match
 * enters through Resume and is rebuilt with saving held off.
 */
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
#include "game/board/MatchOrder.h"
#include "game/board/MatchSaver.h"
#include "game/board/PlayerChip.h"
#include "game/board/PlayerTurn.h"
#include "game/board/Waypoint.h"
#include "game/content/TextManager.h"
#include "game/menus/LevelSelectorController.h"
#include "game/model/OwnCards.h"
#include "game/model/Player.h"
#include "game/popups/InfoPopup.h"
#include "game/startup/GameManager.h"
#include "game/startup/GameState.h"
#include "game/startup/NavigationController.h"
#include "game/ui/Feedback.h"
#include "game/ui/LocalizedText.h"
#include "game/ui/SafeArea.h"
#include "game/ui/Utils.h"

#include <algorithm>
#include <utility>

#include <algorithm>
#include <cmath>

namespace partida {

// Another name for the slot inside GameState, not a second one: whatever GameState does to its
// board shows in Instance() at once.
Ref<Board>& Board::instance_ = GameState::Shared().board;
namespace {

// The card style of a category: the three hot grades share one.
std::string CardStyle(std::string_view category) {
    // A substring test, so a category merely has to contain "hot". Other categories pass through
    // unchanged and serve as both picture name and text key in PresentCard.
    return category.find("hot") != std::string_view::npos ? "hot" : std::string(category);
}

// The roster index of each name, or none unless the names are exactly the roster's.
std::optional<std::vector<int>> SeatsOf(const std::vector<std::string>& names) {
    const auto& roster = Player::GetPlayers();
    // A player added or removed since the save changes the count, and the saved order can then no
    // longer be mapped.
    if (names.size() != roster.size()) return std::nullopt;
    std::vector<int> seats;
    for (const std::string& name : names) {
        const auto found = std::find_if(roster.begin(), roster.end(), [&name](const auto& player) {
            return player->playerName == name;
        });
        if (found == roster.end()) return std::nullopt;
        // The iterator distance is the roster index: saved names B, A over a roster A, B give
        // seats 1, 0.
        seats.push_back(static_cast<int>(found - roster.begin()));
    }
    return seats;
}

} // namespace

void Board::OnCreate() {
    // Replaces the board in the shared slot. The tests keep this board from destroying itself and
    // leave alone one that is already destroyed.
    if (instance_ && instance_ != this && !instance_->IsDestroyed())
        instance_->GetElement().Destroy();
    instance_ = this;
    if (cardPopup_) cardPopup_->SetBoard(*this);
    // These two safe areas are wired here; the public safeArea gets the same canvas from
    // BoardController::OpenLevel.
    const Ref<Canvas> canvas = BoardController::RootCanvas(GetScene());
    if (cardSafeArea_) cardSafeArea_->canvas = canvas;
    if (howToPlaySafeArea_) howToPlaySafeArea_->canvas = canvas;
}

void Board::OnFirstFrame() {
    // boardId is assigned after the template has been copied, and Resume may follow too, so the
    // work that depends on them waits for the first frame instead of running in OnCreate.
    diceSides_ = GetScene().Resources().LoadAllPictures("Dices/" + boardId);
    if (diceSides_.size() < 2) {
        // A die of fewer than two faces has no result: play with the classic die instead.
        Log::Error("Board " + boardId + ": the die needs at least two pictures under Dices/" +
                   boardId + "; using Dices/" + std::string(kFallbackDie));
        diceSides_ = GetScene().Resources().LoadAllPictures("Dices/" + std::string(kFallbackDie));
    }
    auto savedSeats = resume_ ? SeatsOf(resume_->players) : std::nullopt;
    if (resume_ && !savedSeats) {
        Log::Info("Saved match dropped: its players are no longer the roster");
        // Emptying resume_ is what sends the rest of this method down the new-match path.
        resume_.reset();
    }
    // Must be set before the strip and the chips are built, because both read their player order
    // through SeatedPlayers.
    seats_ =
        savedSeats ? std::move(*savedSeats) : MatchOrder::ForNewMatch(Player::GetPlayers().size());
    InstantiateTurn();
    InstantiateChips();
    // ChangeTurn adds one before use, so -1 makes seat 0 the first to play.
    turn = -1;
    if (resume_) {
        ContinueSaved();
    } else {
        ChangeTurn();
    }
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
    // Cleared before the early return, so a board without a strip ends with an empty list rather
    // than stale entries.
    turnList_.clear();
    if (!turnContainer_ || !turnTemplate_) return;
    Utils::ClearChildren(*turnContainer_);
    for (const Player* player : SeatedPlayers()) {
        Element& copy = GetScene().Instantiate(*turnTemplate_, *turnContainer_);
        // The copy is switched on explicitly, so the template itself may stay inactive.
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
    // Same seat order as the turn strip, which is what lets one turn index address both lists.
    for (const Player* player : SeatedPlayers()) {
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
    // Also protects the modulo below from a zero divisor.
    if (chipList_.empty()) return;
    // Wraps round the table: with three chips, -1 becomes 0, 1 becomes 2 and 2 becomes 0.
    turn = (turn + 1) % static_cast<int>(chipList_.size());
    for (std::size_t i = 0; i < turnList_.size(); ++i) {
        if (turnList_[i]) turnList_[i]->SetHighlighted(static_cast<int>(i) == turn);
    }
    canThrow = true;
    if (diceImage_) {
        if (auto* button = diceImage_->GetComponent<Button>()) button->SetInteractable(true);
    }
    if (cardPopup_) cardPopup_->GetElement().SetActive(false);
    // The strip is optional and may be shorter than the chip list, so the turn is checked against
    // it separately.
    if (static_cast<std::size_t>(turn) < turnList_.size()) {
        if (const PlayerTurn* entry = turnList_[static_cast<std::size_t>(turn)].Get()) {
            if (scrollRect_) scrollRect_->ScrollIntoView(entry->GetElement(), kStripSeconds);
            if (turnText_ && entry->GetPlayer())
                turnText_->SetText(Utils::TurnOf(entry->GetPlayer()->playerName));
        }
    }
    Feedback::Vibrate();
    // Saved last, once turn holds the new player. During a restore this call does nothing.
    SaveMatch();
}

void Board::ThrowDice() {
    if (!canThrow) return;
    // Cleared before anything else so a second tap during the roll is ignored. It stays false
    // until ChangeTurn, so one turn gives one roll.
    canThrow = false;
    if (diceImage_) {
        if (auto* button = diceImage_->GetComponent<Button>()) button->SetInteractable(false);
    }
    Feedback::Play("die");
    Feedback::Vibrate();
    if (turn >= 0 && static_cast<std::size_t>(turn) < chipList_.size()) {
        // Recorded before the chip moves: this cell is where an undo puts it back.
        if (const PlayerChip* chip = chipList_[static_cast<std::size_t>(turn)].Get())
            journal_.Rolled(turn, chip->currentCell);
    }
    RefreshUndo();
    // Roll spreads over later frames, so this method returns before the result is known.
    StartTask(Roll());
}

int Board::DrawFace() const {
    const int sides = static_cast<int>(diceSides_.size());
    // Faces count from 1. With fewer than two pictures there is nothing to choose, so the result
    // is 1 and the random generator is not asked.
    return sides < 2 ? 1 : Platform::Current().Rng().Range(1, sides);
}

Task Board::Roll() {
    int face = 1;
    for (int i = 0; i < kRollFaces; ++i) {
        // Each pass draws a fresh face and the last one counts, so the picture left on the die
        // matches the move. Twenty faces at 0.05 s make the roll last about one second.
        face = DrawFace();
        if (diceImage_ && static_cast<std::size_t>(face) <= diceSides_.size())
            diceImage_->SetPicture(diceSides_[static_cast<std::size_t>(face - 1)]);
        co_await Task::Seconds(kFaceSeconds);
    }
    // Checked again here because time has passed since ThrowDice, and turn may point at no chip.
    if (turn < 0 || static_cast<std::size_t>(turn) >= chipList_.size()) co_return;
    if (PlayerChip* chip = chipList_[static_cast<std::size_t>(turn)].Get()) chip->Move(face);
}

Board::Fan Board::FanOut(int count, float cellSize, float chipSize) {
    Fan fan;
    if (count <= 1) {
        // One chip gets a single zero offset at full scale; zero or a negative count gives no
        // offsets.
        fan.offsets.assign(static_cast<std::size_t>(std::max(count, 0)), Vec2{});
        return fan;
    }
    // The smallest near-square grid that holds the count: 5 chips give ceil(2.24) = 3 columns and
    // (5 + 2) / 3 = 2 rows.
    const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    const int rows = (count + columns - 1) / columns;
    // The grid spreads a little past the cell; neighbours may overlap a sliver, never hide.
    const float slot = cellSize * 1.3f / static_cast<float>(std::max(columns, rows));
    // A chip may be 15% wider than its slot and is never enlarged. With a cell of 100, 5 chips and
    // a chip size of 60, the slot is 130 / 3 = 43.3 and the scale 49.8 / 60 = 0.83. A chip size of
    // zero skips the division.
    fan.scale = chipSize > 0.0f ? std::min(1.0f, slot * 1.15f / chipSize) : 1.0f;
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        // A short last row is centred on its own count. For 5 chips the second row holds 2, so its
        // x offsets are -0.5 and +0.5 slots, while the full row above uses -1, 0 and +1.
        const int inRow = std::min(columns, count - row * columns);
        const float x = (static_cast<float>(i % columns) - (inRow - 1) / 2.0f) * slot;
        // y points up, so the first row gets the highest value: +0.5 slot for row 0 of two, -0.5
        // for row 1.
        const float y = ((rows - 1) / 2.0f - static_cast<float>(row)) * slot;
        fan.offsets.push_back({x, y});
    }
    return fan;
}

void Board::ArrangeCell(int cell) {
    // CellCount is 0 when there is no waypoint container, so this range check also guards the
    // dereference further down.
    if (cell < 0 || cell >= CellCount()) return;
    std::vector<PlayerChip*> standing;
    for (const Ref<PlayerChip>& chip : chipList_) {
        if (chip && chip->currentCell == cell && !chip->IsWalking()) standing.push_back(chip.Get());
    }
    if (standing.empty()) return;
    const Element& place = waypointContainer_->Child(static_cast<std::size_t>(cell));
    const Vec2 size = place.Transform().Size();
    // The shorter side of the cell sets the grid, so it suits cells that are not square. The first
    // chip's width stands for all of them, which relies on chips sharing one template.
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

std::string Board::CategoryOf(int cell) const {
    // No range check here: the caller must pass a cell on the track. A cell without a Waypoint
    // counts as CardType::NONE.
    const auto* waypoint =
        waypointContainer_->Child(static_cast<std::size_t>(cell)).GetComponent<Waypoint>();
    return std::string(ToString(waypoint ? waypoint->type : CardType::NONE));
}

void Board::ShowCard(int cell) {
    if (!cardPopup_ || cell < 0 || cell >= CellCount()) return;
    const std::string category = CategoryOf(cell);
    TextManager* texts = TextManager::Instance();
    std::string phrase;
    if (texts && OwnCards::OnlyOwnCards(boardId)) {
        // The phrase lookup takes a roster position, not a seat, hence the conversion of turn.
        phrase = texts->GetOwnPhraseFromCategoryBoard(category, boardId, RosterIndex(turn));
    } else if (texts) {
        phrase = texts->GetPhraseFromCategoryBoard(category, boardId, RosterIndex(turn));
    }
    // Has to follow the draw, since LastDrawn is read for the phrase just picked, and precede
    // PresentCard, which takes the phrase away by move.
    journal_.Landed(category, texts ? texts->LastDrawn() : std::string(), phrase);
    PresentCard(cell, std::move(phrase));
    SaveMatch();
    RefreshUndo();
}

// Shows a card without drawing a phrase or touching the journal, so ContinueSaved can use it to
// bring back a saved one. cardPopup_ must be set; both callers check it.
void Board::PresentCard(int cell, std::string phrase) {
    const std::string style = CardStyle(CategoryOf(cell));
    Card& card = *cardPopup_;
    if (boardController)
        card.SetPictures(boardController->GetFront(style), boardController->GetBack(style));
    card.SetTitle(GameManager::GetLocalizedText(style));
    card.SetPhrase(std::move(phrase));
    card.Draw();
    if (style == "hot") Feedback::Play("hot");
}

void Board::HideCard() {
    if (cardPopup_) cardPopup_->GetElement().SetActive(false);
    ChangeTurn();
}

void Board::GameOver() {
    // The journal is closed before RefreshUndo so the button reflects the finished match, and the
    // stored match is cleared so it is not offered again.
    journal_.Finished();
    RefreshUndo();
    MatchSaver::Clear();
    if (boardController) boardController->ShowLeaderboard(chipList_);
}

void Board::Back_Click() {
    InfoPopup* question = leavePopup_.Get();
    // A board without the question leaves straight away instead of trapping the player.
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
    MatchSaver::Clear();
    // Seconds are sent as minutes: 90 s on the board is reported as 1.5.
    Platform::Current().Analytics().Send("ExitBoard_" + boardId,
                                         {{"minutes", secsInBoard_ / 60.0f}});
    if (NavigationController* navigation = NavigationController::Instance();
        navigation && navigation->levelSelectorController)
        navigation->levelSelectorController->ShowContainer();
    if (boardController) boardController->HideContainer();
    // The match ends here: what is left of it goes with the next board.
    GetElement().Destroy();
}

void Board::Resume(MatchRecord record) {
    // Only stores the record; OnFirstFrame decides whether it still fits the roster and
    // ContinueSaved uses it up.
    resume_ = std::move(record);
}

std::vector<const Player*> Board::SeatedPlayers() const {
    const auto& roster = Player::GetPlayers();
    // The pointers refer to players owned by the roster, so they must not outlive it.
    std::vector<const Player*> players;
    for (std::size_t seat = 0; seat < roster.size(); ++seat)
        players.push_back(
            roster[static_cast<std::size_t>(RosterIndex(static_cast<int>(seat)))].get());
    return players;
}

int Board::RosterIndex(int seat) const {
    // Seats that do not cover the roster (tests building a board by hand) follow its order.
    const bool seated = seats_.size() == Player::GetPlayers().size() && seat >= 0 &&
                        static_cast<std::size_t>(seat) < seats_.size();
    // With seats 2, 0, 1, seat 0 is roster player 2. Out-of-range seats, such as a turn of -1,
    // come back unchanged.
    return seated ? seats_[static_cast<std::size_t>(seat)] : seat;
}

void Board::ContinueSaved() {
    // Takes the record out and leaves resume_ empty, so it is applied once. The caller has already
    // made sure it holds a value.
    const MatchRecord record = *std::exchange(resume_, std::nullopt);
    secsInBoard_ = record.seconds;
    journal_.Continue(record);
    for (std::size_t seat = 0; seat < chipList_.size() && seat < record.cells.size(); ++seat) {
        if (PlayerChip* chip = chipList_[seat].Get()) chip->SetStartCell(record.cells[seat]);
    }
    // The store holds this very state: nothing is written until it stands again.
    restoring_ = true;
    // One less than the saved turn because ChangeTurn adds one: a saved 2 becomes 1 and then 2
    // again, a saved 0 goes through -1.
    turn = record.turn - 1;
    ChangeTurn();
    RefreshUndo();
    if (record.card == CardState::NONE || !cardPopup_) {
        restoring_ = false;
        return;
    }
    // Comes after ChangeTurn, which hides the card popup and would otherwise close the restored
    // card.
    PresentCard(record.cells[static_cast<std::size_t>(record.turn)], record.phrase);
    // restoring_ stays on until this task ends, since the card needs several frames to get back to
    // its saved state.
    StartTask(RestoreCard(record.card));
}

Task Board::RestoreCard(CardState saved) {
    // Builds a wait condition for one card state. It also holds when the popup is gone, so the
    // task cannot wait forever on a card that no longer exists.
    const auto reached = [this](CardState state) {
        return [this, state] { return !cardPopup_ || cardPopup_->State() == state; };
    };
    // The card has to reach WAITING_FLIP before the click that turns it face up.
    co_await Task::Until(reached(CardState::WAITING_FLIP));
    if (saved == CardState::SHOWING && cardPopup_) {
        cardPopup_->Click_Card();
        co_await Task::Until(reached(CardState::SHOWING));
    }
    // From here on SaveMatch writes again.
    restoring_ = false;
}

void Board::Undo_Click() {
    const auto move = journal_.TakeUndo();
    RefreshUndo();
    // The range check also rules out an empty chip list, which keeps the modulo below defined.
    if (!move || static_cast<std::size_t>(move->seat) >= chipList_.size()) return;
    if (Card* card = cardPopup_.Get()) card->Close();
    if (PlayerChip* chip = chipList_[static_cast<std::size_t>(move->seat)].Get())
        chip->ReturnTo(move->from);
    // Adding the count avoids a negative left side: with three chips, seat 0 gives (0 + 2) % 3 =
    // 2, and ChangeTurn wraps that back to 0.
    const int players = static_cast<int>(chipList_.size());
    // ChangeTurn moves on by one: start from the seat before the one that moved.
    turn = (move->seat + players - 1) % players;
    // Beyond restoring the turn, this unlocks the die and saves the match as it stands after the
    // undo.
    ChangeTurn();
}

void Board::CardChanged() {
    SaveMatch();
}

void Board::SaveMatch() {
    // The single gate for saving in this class: while restoring_ is set, half-rebuilt state cannot
    // replace the stored match.
    if (!restoring_) journal_.Save(*this);
}

void Board::RefreshUndo() {
    // Does not follow the journal by itself, so it is called after each step here that can change
    // whether an undo exists.
    if (Element* undo = undoButton_.Get()) undo->SetActive(journal_.CanUndo());
}

void Board::Instructions_Click() {
    for (const Ref<LocalizedText>& text :
         {instructionsText_, instructionsTitle_, instructionsSubTitle_}) {
        if (text) text->SetText();
    }
    // Runs after the texts are set, because the height depends on the current language, and before
    // the scroll position, which is relative to that height.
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
    // The label's width must be up to date before it is used to measure the wrapped text.
    GetScene().ForceLayout();
    const auto height = label->MeasuredHeight(label->GetElement().Transform().Size().x);
    if (!height) return;
    // A line to spare: a window's whole-pixel font sizes come out a little taller or shorter.
    const float room = *height + label->FontSize() * 1.5f;
    // With a measured height of 500 and a font size of 20, room is 530: a viewport of 400 gives
    // content of 530, one of 600 gives 600.
    scroll->Content()->Transform().sizeDelta.y =
        std::max(scroll->Viewport()->Transform().Size().y, room);
}

void Board::InstructionsClose_Click() {
    if (!instructions_) return;
    // Starts the closing animation without deactivating the panel here, which is why OnBack looks
    // at the animation state as well as at visibility.
    if (auto* player = instructions_->GetComponent<AnimationPlayer>()) player->Play("Disappear");
}

bool Board::OnBack() {
    // A panel already playing "Disappear" counts as closed, so another back press goes on to
    // Back_Click. Both paths return true.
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
    // These strings are the names the members are exposed under, so they can stay fixed when a
    // member is renamed. boardController is not among them because OpenLevel assigns it in code.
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
        .Field("undoButton", &Board::undoButton_)
        .Operation("ThrowDice", &Board::ThrowDice)
        .Operation("ChangeTurn", &Board::ChangeTurn)
        .Operation("ShowCard", &Board::ShowCard)
        .Operation("HideCard", &Board::HideCard)
        .Operation("GameOver", &Board::GameOver)
        .Operation("Back_Click", &Board::Back_Click)
        .Operation("LeaveConfirm_Click", &Board::LeaveConfirm_Click)
        .Operation("LeaveCancel_Click", &Board::LeaveCancel_Click)
        .Operation("Instructions_Click", &Board::Instructions_Click)
        .Operation("InstructionsClose_Click", &Board::InstructionsClose_Click)
        .Operation("Undo_Click", &Board::Undo_Click);
}

} // namespace partida
