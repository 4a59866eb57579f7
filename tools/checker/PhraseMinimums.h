#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace partida {

// How many phrases the game needs: per board, each category its cells show; per mode deck,
// the phrases a mode draw can give (those without "couple").
class PhraseMinimums {
  public:
    static constexpr std::string_view kModeColumn = "mode";

    PhraseMinimums(int boardPhrases, int modePhrases);

    int BoardPhrases() const { return boardPhrases_; }
    int ModePhrases() const { return modePhrases_; }

    // The cell categories of a board id (already lower-cased).
    static const std::vector<std::string>& CategoriesOf(std::string_view board);
    static const std::vector<std::string>& ModeDecks();

    // The minimum for one cell of the count table (a board id or kModeColumn), 0 when nothing
    // draws that category there.
    int Required(std::string_view category, std::string_view column) const;

  private:
    int boardPhrases_;
    int modePhrases_;
};

} // namespace partida
