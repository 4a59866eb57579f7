/*
 * Turns a match record into JSON text and back. Encode builds the object and dumps it; Decode
 * limits the size, parses, and lets a Reader check and copy the members one by one. A failed check
 * throws Unreadable, which Decode catches and returns as the problem text, so no partly read
 * record gets out. The players must be read before the cells and the turn, whose checks use their
 * count.
 */
#include "game/board/MatchRecordCodec.h"

#include "engine/core/Utf16.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <set>
#include <utility>

namespace partida {

namespace {

using Json = nlohmann::json;

// Used for both writing and reading. These texts are what saved matches contain: after a changed
// name, Card refuses records written with the old one.
constexpr std::pair<CardState, std::string_view> kCardNames[] = {
    {CardState::NONE, "NONE"},
    {CardState::WAITING_FLIP, "WAITING_FLIP"},
    {CardState::SHOWING, "SHOWING"},
};
// Both ends are allowed: a name of 2 units or of 15 passes, one of 16 fails.
constexpr std::size_t kMinNameUnits = 2;
constexpr std::size_t kMaxNameUnits = 15;
constexpr double kMaxSeconds = 1.0e7;

std::string_view CardName(CardState state) {
    for (const auto& [value, name] : kCardNames) {
        if (value == state) return name;
    }
    return "NONE";
}

struct Unreadable {
    std::string why;
};

// Reads one record, throwing the reason it is none; Decode turns it into its result.
class Reader {
  public:
    // Keeps only a reference, so the document must outlive the Reader, as root does in Decode.
    explicit Reader(const Json& root) : root_(root) {}

    MatchRecord Read() const {
        if (!root_.is_object()) Fail("it is not a JSON object");
        // Checked before the other members, so a record of another version is reported as such and
        // not by whichever member differs.
        if (Member("v", &Json::is_number_integer, "a whole number") != MatchRecord::kVersion)
            Fail("version " + root_.at("v").dump() + " is not " +
                 std::to_string(MatchRecord::kVersion));
        MatchRecord record;
        record.levelId = Text("level", 1, 64);
        record.players = Players();
        record.cells = Cells(record.players.size());
        // The turn is an index: with three players, 0 to 2 pass. The list holds at least two, so
        // the upper bound cannot be negative.
        record.turn = Int("turn", 0, static_cast<int>(record.players.size()) - 1);
        record.card = Card();
        record.phrase = Text("phrase", 0, kMaxPhraseBytes);
        record.seconds = Seconds();
        record.drawn = Drawn();
        // Both lookups are known to fit by now: turn is below the player count, and cells has that
        // same length.
        if (record.card != CardState::NONE && record.cells[record.turn] == 0)
            Fail("a card is up for a token on the start cell");
        return record;
    }

  private:
    static constexpr std::size_t kMaxPhraseBytes = MatchRecordCodec::kMaxPhraseBytes;

    [[noreturn]] static void Fail(std::string why) { throw Unreadable{std::move(why)}; }

    // Finds a member and tests its type through the given Json predicate. The get calls that
    // follow rely on this, since Decode catches Unreadable but not the library's own type errors.
    const Json& Member(const char* name, bool (Json::*is)() const noexcept,
                       std::string_view kind) const {
        const auto found = root_.find(name);
        if (found == root_.end()) Fail(std::string("\"") + name + "\" is missing");
        if (!((*found).*is)()) Fail(std::string("\"") + name + "\" is not " + std::string(kind));
        return *found;
    }

    std::string Text(const char* name, std::size_t minBytes, std::size_t maxBytes) const {
        auto text = Member(name, &Json::is_string, "a text").get<std::string>();
        // size() counts bytes, not characters, so accented text in UTF-8 reaches the limit sooner.
        if (text.size() < minBytes || text.size() > maxBytes)
            Fail(std::string("\"") + name + "\" has " + std::to_string(text.size()) + " bytes");
        return text;
    }

    int Int(const char* name, int min, int max) const {
        return Ranged(Member(name, &Json::is_number_integer, "a whole number"),
                      std::string("\"") + name + "\"", min, max);
    }

    static int Ranged(const Json& value, std::string_view what, int min, int max) {
        if (!value.is_number_integer()) Fail(std::string(what) + " is not a whole number");
        // Compared as long long before narrowing: 4294967297 is refused here, where a direct
        // conversion to int could have turned it into 1.
        const auto number = value.get<long long>();
        if (number < min || number > max)
            Fail(std::string(what) + " " + std::to_string(number) + " is outside " +
                 std::to_string(min) + ".." + std::to_string(max));
        return static_cast<int>(number);
    }

    std::vector<std::string> Players() const {
        const Json& list = Member("players", &Json::is_array, "a list");
        if (list.size() < 2 || list.size() > MatchRecordCodec::kMaxPlayers)
            Fail(std::to_string(list.size()) + " players");
        std::vector<std::string> names;
        std::set<std::string> seen;
        for (const Json& entry : list) {
            if (!entry.is_string()) Fail("a player's name is not a text");
            auto name = entry.get<std::string>();
            // Counted in UTF-16 units, unlike the byte limits of the other texts: "José" is 4
            // units though it takes 5 bytes in UTF-8.
            const std::size_t units = Utf16::Length(name);
            if (units < kMinNameUnits || units > kMaxNameUnits)
                Fail("the name \"" + name + "\" has " + std::to_string(units) + " units");
            // insert reports false for a name already seen. MatchSaver::Misfit needs the names to
            // be distinct when it compares the roster by size.
            if (!seen.insert(name).second) Fail("\"" + name + "\" plays twice");
            names.push_back(std::move(name));
        }
        return names;
    }

    std::vector<int> Cells(std::size_t players) const {
        const Json& list = Member("cells", &Json::is_array, "a list");
        if (list.size() != players)
            Fail(std::to_string(list.size()) + " cells for " + std::to_string(players) +
                 " players");
        std::vector<int> cells;
        for (const Json& entry : list)
            cells.push_back(Ranged(entry, "a cell", 0, MatchRecordCodec::kMaxCell));
        return cells;
    }

    CardState Card() const {
        const auto name = Member("card", &Json::is_string, "a text").get<std::string>();
        for (const auto& [value, text] : kCardNames) {
            if (name == text) return value;
        }
        // An unknown name is refused rather than read as NONE; Fail does not return, so no value
        // has to follow it.
        Fail("\"" + name + "\" is no card state");
    }

    float Seconds() const {
        const double seconds = Member("seconds", &Json::is_number, "a number").get<double>();
        if (!std::isfinite(seconds) || seconds < 0.0 || seconds > kMaxSeconds)
            Fail("the time played " + std::to_string(seconds) + " is out of range");
        return static_cast<float>(seconds);
    }

    std::vector<DrawnPhrase> Drawn() const {
        const Json& list = Member("drawn", &Json::is_array, "a list");
        if (list.size() > MatchRecordCodec::kMaxDrawn) Fail("too many drawn phrases");
        std::vector<DrawnPhrase> drawn;
        for (const Json& entry : list) {
            // The size is tested before the elements, because indexing a constant Json array past
            // its end is undefined.
            if (!entry.is_array() || entry.size() != 2 || !entry[0].is_string() ||
                !entry[1].is_string())
                Fail("a drawn phrase is not a pair of texts");
            DrawnPhrase phrase{entry[0].get<std::string>(), entry[1].get<std::string>()};
            if (phrase.category.empty() || phrase.category.size() > 32 || phrase.text.empty() ||
                phrase.text.size() > kMaxPhraseBytes)
                Fail("a drawn phrase has an empty or oversized part");
            drawn.push_back(std::move(phrase));
        }
        return drawn;
    }

    const Json& root_;
};

} // namespace

std::string MatchRecordCodec::Encode(const MatchRecord& record) {
    // Starts as an array because a plain Json is null: with no phrases drawn, null would be
    // written, and Drawn refuses that.
    Json drawn = Json::array();
    for (const DrawnPhrase& phrase : record.drawn)
        drawn.push_back(Json::array({phrase.category, phrase.text}));
    const Json root = {
        {"v", MatchRecord::kVersion}, {"level", record.levelId},   {"players", record.players},
        {"cells", record.cells},      {"turn", record.turn},       {"card", CardName(record.card)},
        {"phrase", record.phrase},    {"seconds", record.seconds}, {"drawn", std::move(drawn)},
    };
    // Writes one line without indentation. The replace handler puts U+FFFD in place of invalid
    // UTF-8, where the default handler would throw.
    return root.dump(-1, ' ', false, Json::error_handler_t::replace);
}

MatchRecordCodec::Result MatchRecordCodec::Decode(std::string_view text) {
    if (text.size() > kMaxBytes) return {std::nullopt, "it is larger than 1 MiB"};
    // The false turns parse exceptions off, so malformed text comes back as a discarded value,
    // tested next.
    const Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded()) return {std::nullopt, "it is not JSON"};
    try {
        return {Reader(root).Read(), {}};
    } catch (const Unreadable& unreadable) {
        return {std::nullopt, unreadable.why};
    }
}

} // namespace partida
