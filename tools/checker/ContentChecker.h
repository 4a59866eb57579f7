#pragma once

#include "engine/resources/ResourceStore.h"
#include "tools/checker/CheckedPhrase.h"
#include "tools/checker/NamedTextKeys.h"
#include "tools/checker/PhraseCountTable.h"
#include "tools/checker/PhraseMinimums.h"

#include <filesystem>
#include <iosfwd>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace partida {

// Proves that the shipped content is whole: every JSON file parses, the five languages hold
// the same keys and categories, every key and picture something names exists, every board and
// mode deck has enough phrases, placeholders are well formed, nothing is empty or repeated,
// every configured call and clip event names an operation its target has (CallWiring), no two
// phrases that meet in a match or a deck session say the same, and no deck draws a phrase it
// cannot show as meant.
// Each failure is one line: "<file>: <problem>", the file relative to the content root.
class ContentChecker {
  public:
    static const std::vector<std::string>& Languages();

    // `resources` is the content root; `code` the game's source folder, scanned for the keys
    // the code looks up by literal (it may be missing).
    ContentChecker(std::filesystem::path resources, std::filesystem::path code,
                   PhraseMinimums minimums = PhraseMinimums::Shipped());

    // Runs every rule once; true when nothing failed.
    bool Check();
    const std::vector<std::string>& Problems() const { return problems_; }
    const PhraseCountTable& Counts() const { return counts_; }

    // Checks, prints the phrase table and a verdict to `out` and the problems to `err`;
    // returns the program's exit code.
    int Run(std::ostream& out, std::ostream& err);

  private:
    struct Level {
        std::string id;
        bool board = true;
        std::string examplesKey;
        std::string buttonSpriteName;
    };
    using KeysByLanguage = std::map<std::string, std::set<std::string>>;

    void LoadDocuments();
    void LoadDocument(const std::filesystem::path& file);
    const nlohmann::json* Document(const std::string& file);

    void LoadLevels();
    void LoadLevel(const nlohmann::json& entry, int number);
    void CheckColor(const nlohmann::json& entry, const char* member, const std::string& level);

    void CheckFrenchSpaces(const std::string& language, const std::string& file,
                           const std::string& name, std::string_view text);
    void CheckTexts(const std::string& language);
    void CheckExamples(const std::string& language);
    void CheckPhrases(const std::string& language);
    void CheckCategory(const std::string& language, const std::string& file,
                       const std::string& category, const nlohmann::json& phrases);
    void CheckSameKeys(const std::string& folder, const std::string& noun,
                       const KeysByLanguage& keys);

    void CheckNamedKeys();
    void CheckLevelExamples();
    void CheckPhraseMinimums(const std::string& language);
    void CheckMinimum(const std::string& language, const std::string& category,
                      const std::string& column);
    // The rules about where phrases are drawn together: near-duplicates, placeholders a deck
    // leaves empty, hot-only phrases in a deck.
    void CheckDraws(const std::string& language);

    void CheckAvatars();
    void CheckPictures();
    void RequirePicture(const std::string& folder, const std::string& name, const std::string& file,
                        const std::string& what);
    void CheckWiring();

    void Report(const std::string& file, const std::string& problem);
    // The first of the five languages holding `key`, or the empty text.
    std::string FirstLanguageWith(const KeysByLanguage& keys, const std::string& key) const;

    std::filesystem::path resources_;
    std::filesystem::path code_;
    PhraseMinimums minimums_;
    ResourceStore store_;
    std::map<std::string, nlohmann::json> documents_;
    std::set<std::string> unreadable_;
    std::vector<Level> levels_;
    NamedTextKeys namedKeys_;
    KeysByLanguage textKeys_;
    KeysByLanguage exampleKeys_;
    std::map<std::string, std::map<std::string, int>> exampleCounts_;
    KeysByLanguage categories_;
    std::map<std::string, std::vector<CheckedPhrase>> phrases_;
    PhraseCountTable counts_;
    std::vector<std::string> problems_;
};

} // namespace partida
