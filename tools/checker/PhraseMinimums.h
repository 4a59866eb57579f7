#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace partida {

// How many phrases the game needs: per board, each category its cells show; per mode deck,
// the phrases a mode draw can give (those without "couple"); and per category, its phrases in
// all, for the categories that list one.
class PhraseMinimums {
  public:
    using CategoryPhrases = std::map<std::string, int, std::less<>>;

    static constexpr std::string_view kModeColumn = "mode";
    static constexpr std::string_view kAllColumn = "all";

    PhraseMinimums(int boardPhrases, int modePhrases, CategoryPhrases categoryPhrases = {});

    // What the shipped content must hold: enough for several evenings without repeats.
    static PhraseMinimums Shipped();

    int BoardPhrases() const { return boardPhrases_; }
    int ModePhrases() const { return modePhrases_; }
    const CategoryPhrases& CategoryTotals() const { return categoryPhrases_; }

    // The cell categories of a board id (already lower-cased).
    static const std::vector<std::string>& CategoriesOf(std::string_view board);
    static const std::vector<std::string>& ModeDecks();

    // The minimum for one cell of the count table (a board id, kModeColumn or kAllColumn), 0
    // when nothing draws that category there or no total is asked of it.
    int Required(std::string_view category, std::string_view column) const;

  private:
    int boardPhrases_;
    int modePhrases_;
    CategoryPhrases categoryPhrases_;
};

} // namespace partida
