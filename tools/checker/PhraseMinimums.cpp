/*
 * Answers how many phrases a count table cell needs, from two fixed tables and the limits given at
 * construction. Required picks the rule by column: a listed total, the mode limit or the board
 * limit. The last two apply only when the mode decks or the board's categories hold the category,
 * and 0 means nothing is asked.
 */
#include "tools/checker/PhraseMinimums.h"

#include <algorithm>
#include <map>
#include <utility>

namespace partida {

namespace {

using Categories = std::vector<std::string>;

const std::map<std::string, Categories, std::less<>>& BoardCategories() {
    static const std::map<std::string, Categories, std::less<>> table{
        {"classic", {"drink", "nhie", "truth", "dare", "event"}},
        {"hammered", {"drink", "event", "dare", "nhie"}},
        {"hot", {"hot1", "hot2", "hot3", "truth", "dare", "drink"}},
        {"couple", {"truth", "dare", "event", "hot1", "hot2", "hot3"}},
        {"flash", {"drink", "nhie", "truth", "dare", "event"}},
        {"xxl", {"drink", "nhie", "truth", "dare", "event", "hot1"}},
    };
    return table;
}

bool Holds(const Categories& categories, std::string_view category) {
    return std::find(categories.begin(), categories.end(), category) != categories.end();
}

} // namespace

PhraseMinimums::PhraseMinimums(int boardPhrases, int modePhrases, CategoryPhrases categoryPhrases)
    : boardPhrases_(boardPhrases), modePhrases_(modePhrases),
      categoryPhrases_(std::move(categoryPhrases)) {}

PhraseMinimums PhraseMinimums::Shipped() {
    return PhraseMinimums(
        60, 300, {{"drink", 150}, {"event", 150}, {"hot1", 100}, {"hot2", 100}, {"hot3", 100}});
}

const Categories& PhraseMinimums::CategoriesOf(std::string_view board) {
    const auto& table = BoardCategories();
    // A board id without a template of its own plays on the classic board but still filters
    // phrases by its own id, so it needs the classic categories tagged with that id.
    const auto found = table.find(board);
    // The fallback relies on the table keeping a "classic" entry, as at() throws without one.
    return found != table.end() ? found->second : table.at("classic");
}

const Categories& PhraseMinimums::ModeDecks() {
    static const Categories decks{"truth", "dare", "nhie", "mlt", "wyr"};
    return decks;
}

int PhraseMinimums::Required(std::string_view category, std::string_view column) const {
    // The two reserved column names are tested first because any other column is taken for a board
    // id, even an unknown one.
    if (column == kAllColumn) {
        const auto found = categoryPhrases_.find(category);
        return found == categoryPhrases_.end() ? 0 : found->second;
    }
    if (column == kModeColumn) return Holds(ModeDecks(), category) ? modePhrases_ : 0;
    // With the shipped limits, "hot1" on "xxl" needs 60, "mlt" there 0, "mlt" under mode 300 and
    // "truth" under all 0.
    return Holds(CategoriesOf(column), category) ? boardPhrases_ : 0;
}

} // namespace partida
