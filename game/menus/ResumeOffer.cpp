/*
 * Offers to go on with a saved match. Offer loads the record and, if there is one, fills the popup
 * with a sentence, the level's banner and the players' faces before showing it. The record then
 * waits in record_ until a button uses it up: Continue_Click opens the level and hands the record
 * to the new board, while NewMatch_Click discards it.
 */
#include "game/menus/ResumeOffer.h"

#include "engine/scene/Element.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/RichText.h"
#include "game/board/Board.h"
#include "game/board/BoardController.h"
#include "game/board/MatchSaver.h"
#include "game/board/PlayerTurn.h"
#include "game/menus/MainMenuController.h"
#include "game/model/Level.h"
#include "game/model/Player.h"
#include "game/startup/GameManager.h"
#include "game/startup/NavigationController.h"
#include "game/ui/LocalizedText.h"
#include "game/ui/Utils.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace partida {

namespace {

// The most names the sentence lists in full; with more, the last place goes to a count.
constexpr std::size_t kNamesShown = 3;

// The type is checked as well as the id, so the id of a mode level gives no result.
std::optional<Level> BoardLevel(std::string_view id) {
    for (Level& level : Level::GetLevels()) {
        if (level.id == id && level.type == LevelType::BOARD) return std::move(level);
    }
    return std::nullopt;
}

// A missing navigation and a missing board controller both come back as null, so callers need a
// single check.
BoardController* Boards() {
    NavigationController* navigation = NavigationController::Instance();
    return navigation ? navigation->boardController.Get() : nullptr;
}

// Spanish joins with "e" before an "i" sound (Ana e Irene, Luis e Hilda, but Ana y Hielo).
bool StartsWithISound(std::string_view word) {
    // Reading past the end gives '\0', so short words need no length check. The cast to unsigned
    // char is required because std::tolower is undefined for negative values, which bytes of
    // accented letters can be.
    const auto lower = [word](std::size_t i) {
        return i < word.size()
                   ? static_cast<char>(std::tolower(static_cast<unsigned char>(word[i])))
                   : '\0';
    };
    // An accented i takes two bytes in UTF-8, so the bytewise lower cannot fold it and both cases
    // are listed.
    if (lower(0) == 'i' || word.starts_with("\xC3\xAD") || word.starts_with("\xC3\x8D"))
        return true;
    // "Hi" counts unless a vowel follows: Hilda has an l there and matches, Hielo has an e and
    // does not. The bare word "Hi" matches too, since '\0' is not a vowel.
    return lower(0) == 'h' && lower(1) == 'i' &&
           std::string_view("aeiou").find(lower(2)) == std::string_view::npos;
}

// The text is escaped before the tags go round it, so markup characters in a player's name are
// shown as typed.
std::string Bold(std::string_view text) {
    return "<b>" + RichText::Escape(text) + "</b>";
}

} // namespace

// Builds the sentence from localized pieces. Three names are all listed. With four, shown is 2 and
// the last item counts the other 2, so the count is never 1: a lone extra name would fit in its
// place.
std::string ResumeOffer::Summary(std::string_view levelTitle,
                                 const std::vector<std::string>& names) {
    std::vector<std::string> items;
    const bool all = names.size() <= kNamesShown;
    const std::size_t shown = all ? names.size() : kNamesShown - 1;
    for (std::size_t i = 0; i < shown; ++i)
        items.push_back(Bold(names[i]));
    if (!all)
        items.push_back(std::to_string(names.size() - shown) + " " +
                        GameManager::GetLocalizedText("resume_more"));
    std::string list;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The joining word goes before the last item, and commas before the others after the
        // first. A single item gets neither.
        if (i + 1 == items.size() && i > 0) {
            // The sound matters only when the last item is a name. If names were left out, the
            // last item starts with a number and names[i] is not the word that follows.
            const bool iSound = all && StartsWithISound(names[i]);
            list +=
                " " + GameManager::GetLocalizedText(iSound ? "resume_and_i" : "resume_and") + " ";
        } else if (i > 0) {
            list += ", ";
        }
        list += items[i];
    }
    return GameManager::GetLocalizedText("resume_intro") + " " + Bold(levelTitle) + " " +
           GameManager::GetLocalizedText("resume_with") + " " + list;
}

// MatchSaver is given a way to ask for a level's cell count while it looks for a record. With no
// board controller or no record the popup is not shown.
void ResumeOffer::Offer() {
    BoardController* boards = Boards();
    if (!boards) return;
    record_ = MatchSaver::LoadFitting(
        [boards](std::string_view levelId) { return boards->CellCountOf(levelId); });
    if (!record_) return;
    Fill(*record_);
    Show();
}

void ResumeOffer::Fill(const MatchRecord& record) {
    std::vector<LocalizedText*> texts;
    GetElement().GetComponentsInChildren(texts, true);
    for (LocalizedText* text : texts)
        text->SetText();
    // If the level is not found, the title in the sentence is empty, the banner gets no picture
    // and the title label keeps its text.
    const auto level = BoardLevel(record.levelId);
    const std::string title = level ? GameManager::GetLocalizedText(level->titleKey) : "";
    if (Image* banner = banner_.Get()) banner->SetPicture(level ? level->buttonSprite : nullptr);
    if (LocalizedText* levelTitle = levelTitle_.Get(); levelTitle && level) {
        levelTitle->SetKey(level->titleKey);
        levelTitle->SetText();
    }
    if (RichLabel* summary = summary_.Get()) summary->SetText(Summary(title, record.players));
    FillFaces(record);
}

void ResumeOffer::FillFaces(const MatchRecord& record) {
    Element* row = faces_.Get();
    const Element* entry = faceTemplate_.Get();
    if (!row || !entry) return;
    Utils::ClearChildren(*row);
    const auto& roster = Player::GetPlayers();
    const std::size_t shown = std::min(record.players.size(), kMaxFaces);
    // Seats count the recorded players, not the faces made, so a skipped player does not shift the
    // highlight. With players A, B, C and turn 2, if B has left the roster, the faces are A and C
    // and C is still highlighted.
    for (std::size_t seat = 0; seat < shown; ++seat) {
        const auto player = std::find_if(roster.begin(), roster.end(), [&](const auto& p) {
            // The record holds names, so the roster is searched by name, and the first entry with
            // that name is taken.
            return p->playerName == record.players[seat];
        });
        if (player == roster.end()) continue;
        Element& copy = GetScene().Instantiate(*entry, *row);
        copy.SetActive(true);
        if (auto* face = copy.GetComponent<PlayerTurn>()) {
            face->SetPlayer(**player);
            face->SetHighlighted(static_cast<int>(seat) == record.turn);
        }
    }
}

void ResumeOffer::Continue_Click() {
    // Taking the record out leaves record_ empty, so a second tap finds nothing to resume.
    auto record = std::exchange(record_, std::nullopt);
    BoardController* boards = Boards();
    const auto level = record ? BoardLevel(record->levelId) : std::nullopt;
    Disable();
    // The main menu is hidden only after this check, so it stays on screen when there is no board
    // to go to.
    if (!boards || !level) return;
    if (NavigationController* navigation = NavigationController::Instance();
        navigation && navigation->mainMenuController)
        navigation->mainMenuController->HideContainer();
    boards->OpenLevel(*level);
    // OpenLevel shows the new board at once, so it is the current board before its first frame.
    if (Board* board = Board::Instance(); board && board->CellCount() > 0)
        board->Resume(std::move(*record));
}

// Drops the record held here as well as the one kept by MatchSaver, then closes the popup over the
// main menu.
void ResumeOffer::NewMatch_Click() {
    record_.reset();
    MatchSaver::Clear();
    Hide();
}

void ResumeOffer::Describe(TypeBuilder<ResumeOffer>& type) {
    DescribePopup(type);
    type.Field("summary", &ResumeOffer::summary_)
        .Field("banner", &ResumeOffer::banner_)
        .Field("levelTitle", &ResumeOffer::levelTitle_)
        .Field("faces", &ResumeOffer::faces_)
        .Field("faceTemplate", &ResumeOffer::faceTemplate_)
        .Operation("Continue_Click", &ResumeOffer::Continue_Click)
        .Operation("NewMatch_Click", &ResumeOffer::NewMatch_Click);
}

} // namespace partida
