#pragma once

#include "tools/checker/PhraseMinimums.h"

#include <iosfwd>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace partida {

// Phrase counts per language, category and board, plus the count a mode draw can give, kept
// in the order languages and categories were first added.
class PhraseCountTable {
  public:
    explicit PhraseCountTable(std::vector<std::string> boards = {});

    void SetBoards(std::vector<std::string> boards) { boards_ = std::move(boards); }
    const std::vector<std::string>& Boards() const { return boards_; }

    void AddCategory(const std::string& language, const std::string& category);
    // Counts one phrase: for every board whose id its games text contains, and for the mode
    // draw when it does not contain "couple" (the same substring tests as the game's draws).
    void AddPhrase(const std::string& language, const std::string& category,
                   std::string_view games);

    bool HasCategory(std::string_view language, std::string_view category) const;
    // `column` is a board id or PhraseMinimums::kModeColumn; 0 for anything not added.
    int Count(std::string_view language, std::string_view category, std::string_view column) const;
    int Total(std::string_view language, std::string_view category) const;

    // One block per language: a row per category, a column per board, then mode and all.
    // Cells nothing draws show "-", counts below their minimum carry "!".
    void Print(std::ostream& out, const PhraseMinimums& minimums) const;

  private:
    struct Row {
        std::map<std::string, int, std::less<>> byColumn;
        int total = 0;
    };
    struct Language {
        std::vector<std::string> order;
        std::map<std::string, Row, std::less<>> rows;
    };

    const Row* Find(std::string_view language, std::string_view category) const;
    void PrintLanguage(std::ostream& out, const std::string& code, const Language& language,
                       const PhraseMinimums& minimums) const;

    std::vector<std::string> boards_;
    std::vector<std::string> order_;
    std::map<std::string, Language, std::less<>> languages_;
};

} // namespace partida
