/*
 * Holds the rules for the cards a group writes and moves the cards between memory and the
 * preference store. Clean trims a text and Check judges it by its braces, length, use of the turn
 * and the category's other cards; Load puts stored cards through both again. Save encodes the
 * categories and hands them over in one call. No cards are cached here: the caller keeps the map
 * from Load and passes it to Save.
 */
#include "game/model/OwnCards.h"

#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/Utf16.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/services/DeviceServices.h"
#include "game/model/StoredArrayCodec.h"

#include <algorithm>

namespace partida {

namespace {

constexpr std::string_view kCardsKeyPrefix = "OwnCards_";
// Parts from the card prefix at its ninth character, so no level id can form the key of a card
// list.
constexpr std::string_view kOnlyOwnKeyPrefix = "OwnCardsOnly_";
constexpr std::string_view kSpaces = " \t";

// Skips whole placeholders and single other bytes, so a brace met on the way is stray. "{turn}
// sings" passes, while "{Turn}" and "{{turn}}" stop at their first brace.
bool HasStrayBrace(std::string_view text) {
    while (!text.empty()) {
        if (text.starts_with(OwnCards::kTurn)) {
            text.remove_prefix(OwnCards::kTurn.size());
        } else if (text.starts_with(OwnCards::kOtherPlayer)) {
            text.remove_prefix(OwnCards::kOtherPlayer.size());
        } else if (text.front() == '{' || text.front() == '}') {
            return true;
        } else {
            text.remove_prefix(1);
        }
    }
    return false;
}

// Compares whole texts in lower case. The card at `replacing` is passed over, or an edited card
// would clash with itself; kNew is the largest size_t and so matches no index.
bool IsRepeated(std::string_view text, const std::vector<std::string>& cards,
                std::size_t replacing) {
    const DeviceServices& device = Platform::Current().Device();
    const std::string lowered = device.ToLower(text);
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (i != replacing && device.ToLower(cards[i]) == lowered) return true;
    }
    return false;
}

} // namespace

// Load and Save both walk this list, so a category missing from it is neither read nor written.
const std::vector<std::string>& OwnCards::Categories() {
    static const std::vector<std::string> categories = {"truth", "dare",  "nhie", "mlt",
                                                        "wyr",   "drink", "event"};
    return categories;
}

bool OwnCards::AllowsTurn(std::string_view category) {
    return category != "nhie" && category != "mlt" && category != "wyr";
}

std::string OwnCards::Clean(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kSpaces);
    // Covers empty text and text of nothing but spaces and tabs; substr would throw if it were
    // given npos as its start.
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(kSpaces);
    return std::string(text.substr(first, last - first + 1));
}

// The order decides which problem is reported: a lone "{" gives Braces, not TooShort. Placeholders
// count by their own characters, so "{turn}" is 6 units long. The text must have been through
// Clean, since two spaces would pass here as a card of 2 units.
OwnCardProblem OwnCards::Check(std::string_view category, std::string_view text,
                               const std::vector<std::string>& cards, std::size_t replacing) {
    if (text.empty()) return OwnCardProblem::Empty;
    if (HasStrayBrace(text)) return OwnCardProblem::Braces;
    if (!AllowsTurn(category) && text.find(kTurn) != std::string_view::npos)
        return OwnCardProblem::TurnWithoutTurns;
    const std::size_t units = Utf16::Length(text);
    if (units < kMinUnits) return OwnCardProblem::TooShort;
    if (units > kMaxUnits) return OwnCardProblem::TooLong;
    if (IsRepeated(text, cards, replacing)) return OwnCardProblem::Repeated;
    return OwnCardProblem::None;
}

std::string OwnCards::Key(std::string_view category) {
    return std::string(kCardsKeyPrefix) + std::string(category);
}

OwnCards::Cards OwnCards::Load() {
    Cards loaded;
    for (const std::string& category : Categories()) {
        const std::string key = Key(category);
        std::vector<std::string> kept;
        // A store edited by hand may hold what the editor refuses: it is left out, not shown.
        for (const std::string& card : StoredArrayCodec::GetStringArray(key)) {
            // Checked against the cards kept so far, so of two equal stored cards the first stays
            // and the second is dropped. Check does not look for outer spaces, hence the
            // comparison with Clean.
            if (Clean(card) == card && Check(category, card, kept) == OwnCardProblem::None) {
                kept.push_back(card);
            } else {
                Log::Error("A stored card of " + key + " breaks the card rules and is left out");
            }
        }
        if (!kept.empty()) loaded.emplace(category, std::move(kept));
    }
    return loaded;
}

bool OwnCards::Save(const Cards& cards) {
    static const std::vector<std::string> kNone;
    std::vector<PreferenceStore::Entry> entries;
    for (const std::string& category : Categories()) {
        const auto found = cards.find(category);
        // A category missing from the map is written as an empty list; skipping it would leave its
        // former cards in the store.
        const std::vector<std::string>& list = found == cards.end() ? kNone : found->second;
        const auto value = StoredArrayCodec::EncodeStringArray(
            Key(category), std::vector<std::optional<std::string>>(list.begin(), list.end()));
        // Returning before SetAll means that one list that cannot be encoded keeps all of them
        // from being written.
        if (!value) return false;
        entries.push_back({Key(category), *value});
    }
    return Platform::Current().Prefs().SetAll(entries);
}

bool OwnCards::OnlyOwnCards(std::string_view levelId) {
    return StoredArrayCodec::GetBool(std::string(kOnlyOwnKeyPrefix) + std::string(levelId));
}

bool OwnCards::SetOnlyOwnCards(std::string_view levelId, bool only) {
    return StoredArrayCodec::SetBool(std::string(kOnlyOwnKeyPrefix) + std::string(levelId), only);
}

std::vector<std::string> OwnCards::LevelCategories(const Level& level) {
    if (level.type == LevelType::BOARD) return {"truth", "dare", "nhie", "drink", "event"};
    if (level.id == "tod") return {"truth", "dare"};
    // Any other mode level uses its id as the category key, so a level "nhie" draws the cards of
    // "nhie".
    return {level.id};
}

} // namespace partida
