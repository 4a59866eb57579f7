#pragma once

#include "game/model/Level.h"
#include "game/model/OwnCardProblem.h"

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace partida {

// The cards the group writes itself, per category. They belong to no language and are kept
// in the preference store, one string array (StoredArrayCodec) per category, every category
// written in one transaction. A card is 2 to 200 UTF-16 code units, trimmed, and may name
// players only through "{turn}" (the player whose turn it is) and "{otherPlayer}".
class OwnCards {
  public:
    static constexpr std::size_t kMinUnits = 2;
    static constexpr std::size_t kMaxUnits = 200;
    static constexpr std::size_t kNew = static_cast<std::size_t>(-1);
    static constexpr std::string_view kTurn = "{turn}";
    static constexpr std::string_view kOtherPlayer = "{otherPlayer}";

    // The cards of each category that has any, by category key.
    using Cards = std::map<std::string, std::vector<std::string>, std::less<>>;

    // The categories the group can write for, in the order the editor shows them.
    static const std::vector<std::string>& Categories();
    // False where a deck without turns draws the category ("never have I ever", "most likely
    // to", "would you rather"): "{turn}" would show nobody there.
    static bool AllowsTurn(std::string_view category);
    // The text without the spaces around it.
    static std::string Clean(std::string_view text);
    // Why the clean `text` cannot join `cards`, the category's cards, in place of the card at
    // `replacing` (kNew for a new card).
    static OwnCardProblem Check(std::string_view category, std::string_view text,
                                const std::vector<std::string>& cards,
                                std::size_t replacing = kNew);

    static std::string Key(std::string_view category);
    // Every category from the store. A value that cannot be read, and a card that breaks the
    // rules, are left out with an error line; the next Save writes over them.
    static Cards Load();
    // Writes every category in one transaction; false while the store cannot keep it (the
    // store then holds it and tries again).
    static bool Save(const Cards& cards);

    // A level's "only our cards" switch, stored per level id.
    static bool OnlyOwnCards(std::string_view levelId);
    static bool SetOnlyOwnCards(std::string_view levelId, bool only);
    // The categories of own cards a level draws: a deck both choices of truth or dare, else
    // its own id; a board every cell category the group writes for.
    static std::vector<std::string> LevelCategories(const Level& level);
};

} // namespace partida
