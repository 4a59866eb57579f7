#pragma once

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

namespace partida::gametest {

inline std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    if (from.empty()) return text;
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// The phrases of a shipped phrase file by category, as written, to tell which phrase a shown
// text is and which phrases a draw could have taken.
class PhraseBook {
  public:
    explicit PhraseBook(const std::string& language = "en_US") {
        std::ifstream in(PARTIDA_SOURCE_DIR "/resources/Texts/LocalizedPhrases/" + language +
                         ".json");
        const nlohmann::json file = nlohmann::json::parse(in);
        for (const auto& [category, phrases] : file.items()) {
            for (const auto& phrase : phrases)
                all_[category].push_back(
                    {phrase.at("text").get<std::string>(), phrase.at("games").get<std::string>()});
        }
    }

    // What a board draw on `board` can take: the phrases whose games name the board.
    std::set<int> BoardFitting(const std::string& category, const std::string& board) const {
        return Fitting(category, [&](const std::string& games) {
            return games.find(board) != std::string::npos;
        });
    }
    // What a deck draw can take: the phrases not tagged "couple".
    std::set<int> DeckFitting(const std::string& category) const {
        return Fitting(category, [](const std::string& games) {
            return games.find("couple") == std::string::npos;
        });
    }

    // The phrase of `category` that shows as `shown` when `turn` fills "{turn}" (empty in a
    // deck without turns) and one of the other `players` "{otherPlayer}"; -1 when none does.
    // The names must be ones no phrase holds.
    int Find(const std::string& category, const std::string& shown, const std::string& turn,
             const std::vector<std::string>& players) const {
        std::string key = ReplaceAll(shown, turn, "\x01");
        for (const std::string& player : players) {
            if (player != turn) key = ReplaceAll(key, player, "\x02");
        }
        const auto& phrases = all_.at(category);
        for (std::size_t index = 0; index < phrases.size(); ++index) {
            const std::string named =
                ReplaceAll(phrases[index].first, "{turn}", turn.empty() ? "" : "\x01");
            if (ReplaceAll(named, "{otherPlayer}", "\x02") == key) return static_cast<int>(index);
        }
        return -1;
    }

  private:
    template <typename Fits>
    std::set<int> Fitting(const std::string& category, const Fits& fits) const {
        std::set<int> indexes;
        const auto& phrases = all_.at(category);
        for (std::size_t index = 0; index < phrases.size(); ++index) {
            if (fits(phrases[index].second)) indexes.insert(static_cast<int>(index));
        }
        return indexes;
    }

    std::map<std::string, std::vector<std::pair<std::string, std::string>>> all_;
};

// Draws by category since its last refill. The pool of a category is shared by every board and
// deck, so a phrase may come back only once every phrase the draw could take has been drawn:
// that draw refilled the pool.
class RepeatCheck {
  public:
    // False when phrase `index` of `category` comes back while `fitting` still holds a phrase
    // not drawn since the category's last refill.
    bool Add(const std::string& category, int index, const std::set<int>& fitting) {
        std::set<int>& used = used_[category];
        if (used.insert(index).second) return true;
        for (const int other : fitting) {
            if (!used.contains(other)) return false;
        }
        used = {index};
        ++refills_;
        return true;
    }
    int Refills() const { return refills_; }

  private:
    std::map<std::string, std::set<int>> used_;
    int refills_ = 0;
};

} // namespace partida::gametest
