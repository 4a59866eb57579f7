/*
 * Counts phrases per language, category and column, and prints the counts against the required
 * minimums. AddCategory and AddPhrase fill the table, the lookups read it without adding entries,
 * and Print writes one block per language. Languages and categories come out in the order they
 * were first added, which is kept in lists beside the maps.
 */
#include "tools/checker/PhraseCountTable.h"

#include <algorithm>
#include <iomanip>
#include <ostream>

namespace partida {

namespace {

constexpr int kCategoryWidth = 8;

int ColumnWidth(std::string_view name) {
    // At least seven characters plus a gap of two: "classic" gives 9, a name of ten letters 12.
    return std::max(7, static_cast<int>(name.size())) + 2;
}

std::string Counted(int count, int required) {
    // Reaching the minimum exactly is enough: 5 of 5 prints "5", 4 of 5 prints "4!".
    return std::to_string(count) + (count < required ? "!" : "");
}

std::string Cell(int count, int required) {
    // A requirement of 0 means the category isn't drawn in that column, so the dash replaces any
    // count.
    return required == 0 ? "-" : Counted(count, required);
}

std::string CategoryMinimums(const PhraseMinimums& minimums) {
    std::string text;
    for (const auto& [category, required] : minimums.CategoryTotals())
        text += (text.empty() ? ", and in all " : ", ") + category + " " + std::to_string(required);
    return text;
}

} // namespace

PhraseCountTable::PhraseCountTable(std::vector<std::string> boards) : boards_(std::move(boards)) {}

void PhraseCountTable::AddCategory(const std::string& language, const std::string& category) {
    // Must come before the operator[] below, which inserts the language and would make it look
    // known already.
    if (!languages_.contains(language)) order_.push_back(language);
    Language& entry = languages_[language];
    // A repeated call keeps the row and its counts; AddPhrase relies on this, as it calls here for
    // every phrase.
    if (entry.rows.contains(category)) return;
    entry.order.push_back(category);
    // An empty row still matters: a category without phrases is found by HasCategory and printed
    // with zeros.
    entry.rows.emplace(category, Row{});
}

void PhraseCountTable::AddPhrase(const std::string& language, const std::string& category,
                                 std::string_view games) {
    AddCategory(language, category);
    Row& row = languages_[language].rows[category];
    ++row.total;
    for (const std::string& board : boards_) {
        // One phrase can count in several columns, so a row's columns needn't add up to its total.
        // With games "classic couple" and the board "classic", total and "classic" grow by one and
        // the mode column doesn't.
        if (games.find(board) != std::string_view::npos) ++row.byColumn[board];
    }
    if (games.find("couple") == std::string_view::npos)
        ++row.byColumn[std::string(PhraseMinimums::kModeColumn)];
}

const PhraseCountTable::Row* PhraseCountTable::Find(std::string_view language,
                                                    std::string_view category) const {
    const auto entry = languages_.find(language);
    if (entry == languages_.end()) return nullptr;
    const auto row = entry->second.rows.find(category);
    return row == entry->second.rows.end() ? nullptr : &row->second;
}

bool PhraseCountTable::HasCategory(std::string_view language, std::string_view category) const {
    return Find(language, category) != nullptr;
}

int PhraseCountTable::Count(std::string_view language, std::string_view category,
                            std::string_view column) const {
    const Row* row = Find(language, category);
    if (!row) return 0;
    const auto count = row->byColumn.find(column);
    // A column gets an entry only with its first phrase, so a missing one means zero.
    return count == row->byColumn.end() ? 0 : count->second;
}

int PhraseCountTable::Total(std::string_view language, std::string_view category) const {
    const Row* row = Find(language, category);
    return row ? row->total : 0;
}

void PhraseCountTable::Print(std::ostream& out, const PhraseMinimums& minimums) const {
    out << "Phrases per language, category and board (mode: what a mode draw can give; minimum "
        << minimums.BoardPhrases() << " per board category, " << minimums.ModePhrases()
        << " per mode deck" << CategoryMinimums(minimums)
        << "; \"!\" below it, \"-\" not drawn there)\n";
    for (const std::string& code : order_)
        PrintLanguage(out, code, languages_.at(code), minimums);
}

void PhraseCountTable::PrintLanguage(std::ostream& out, const std::string& code,
                                     const Language& language,
                                     const PhraseMinimums& minimums) const {
    std::vector<std::string> columns = boards_;
    columns.emplace_back(PhraseMinimums::kModeColumn);
    // setw holds for the next output only, but left and right stay in force, so right is set again
    // for the numbers.
    out << '\n' << std::left << std::setw(kCategoryWidth) << code << std::right;
    for (const std::string& column : columns)
        out << std::setw(ColumnWidth(column)) << column;
    out << std::setw(ColumnWidth(PhraseMinimums::kAllColumn)) << PhraseMinimums::kAllColumn << '\n';
    for (const std::string& category : language.order) {
        out << std::left << std::setw(kCategoryWidth) << category << std::right;
        for (const std::string& column : columns) {
            out << std::setw(ColumnWidth(column))
                << Cell(Count(code, category, column), minimums.Required(category, column));
        }
        // The total uses Counted rather than Cell, so it shows a number even where no minimum is
        // set.
        out << std::setw(ColumnWidth(PhraseMinimums::kAllColumn))
            << Counted(Total(code, category),
                       minimums.Required(category, PhraseMinimums::kAllColumn))
            << '\n';
    }
}

} // namespace partida
