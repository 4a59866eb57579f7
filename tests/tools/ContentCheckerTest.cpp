/*
 * Runs the content checker over small file trees and compares the problem lines it reports. A test
 * copies the valid fixture tree into a temporary folder, lays an overlay with faults over it and
 * asks the copy for a ContentChecker; Check then fills Problems and Counts, while Run also prints
 * a table and returns an exit code. One test checks the real resources and code instead. The last
 * tests exercise parts on their own: the near-duplicate comparison, the collection of text keys
 * and the phrase minimums.
 */
#include "tools/checker/ContentChecker.h"

#include "tools/checker/NearDuplicates.h"

#include <algorithm>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sstream>

namespace partida {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Matcher;
using ::testing::StartsWith;
using ::testing::UnorderedElementsAreArray;

const fs::path kFixtures = PARTIDA_TEST_FIXTURES;

// Small fixtures: two phrases per board category and three per mode deck.
PhraseMinimums FixtureMinimums() {
    return PhraseMinimums(2, 3);
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + '\n';
    return text;
}

// A copy of the valid fixture tree with one overlay applied: its files replace or join the
// base's, and the paths its removed.txt lists are deleted.
class CheckerTree {
  public:
    // Builds the tree in a fixed order: clear the folder, copy the valid base, copy the overlay
    // over it, then delete. The deletions are needed because copying can add or replace files of
    // the base but cannot take one away.
    explicit CheckerTree(const std::string& overlay) {
        // ctest runs tests side by side, so each test gets a folder of its own.
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // Parameterised tests have slashes in both names, which would nest folders.
        // "Rules/BrokenContentTest" with "EachFaultIsOneLineNamingItsFile/wiring" becomes one
        // folder name joined by dots.
        std::string name = std::string(test->test_suite_name()) + "." + test->name();
        std::replace(name.begin(), name.end(), '/', '.');
        // The overlay is part of the name because one test may hold two trees at once.
        root_ = fs::path(::testing::TempDir()) / ("partida-" + name + "-" + overlay);
        // A run that was cut short can leave its folder behind, and old files would then mix with
        // the new copy.
        fs::remove_all(root_);
        fs::copy(kFixtures / "checker", root_, fs::copy_options::recursive);
        if (overlay.empty()) return;
        const fs::path changes = kFixtures / overlay;
        for (const char* part : {"resources", "code"}) {
            // An overlay may bring only one of the two folders, and fs::copy throws when its
            // source does not exist.
            if (fs::exists(changes / part)) {
                fs::copy(changes / part, root_ / part,
                         fs::copy_options::recursive | fs::copy_options::overwrite_existing);
            }
        }
        // Without a removed.txt the stream fails to open and the loop below ends before its first
        // pass.
        std::ifstream removed(changes / "removed.txt");
        for (std::string path; std::getline(removed, path);)
            fs::remove(root_ / path);
    }
    ~CheckerTree() {
        // This overload reports a failed delete through the error code instead of throwing, as an
        // exception leaving a destructor would end the program.
        std::error_code error;
        fs::remove_all(root_, error);
    }
    CheckerTree(const CheckerTree&) = delete;
    CheckerTree& operator=(const CheckerTree&) = delete;

    ContentChecker Checker(PhraseMinimums minimums = FixtureMinimums()) const {
        return ContentChecker(root_ / "resources", root_ / "code", std::move(minimums));
    }

  private:
    fs::path root_;
};

TEST(ContentCheckerTest, TheShippedContentPasses) {
    // No minimums are passed, so the constructor's default applies rather than the fixtures' small
    // numbers.
    ContentChecker checker(fs::path(PARTIDA_SOURCE_DIR) / "resources",
                           fs::path(PARTIDA_SOURCE_DIR) / "game");
    EXPECT_TRUE(checker.Check()) << Joined(checker.Problems());
    // Vectors compare element by element, so the order of the boards is checked too.
    EXPECT_EQ(checker.Counts().Boards(),
              (std::vector<std::string>{"classic", "hammered", "hot", "couple", "flash", "xxl"}));
}

TEST(ContentCheckerTest, TheValidFixturePassesAndIsCounted) {
    const CheckerTree tree("");
    ContentChecker checker = tree.Checker();
    EXPECT_TRUE(checker.Check()) << Joined(checker.Problems());
    const PhraseCountTable& counts = checker.Counts();
    EXPECT_EQ(counts.Count("de_DE", "truth", "classic"), 4);
    EXPECT_EQ(counts.Count("de_DE", "truth", PhraseMinimums::kModeColumn), 3)
        << "couple is left out";
    EXPECT_EQ(counts.Count("de_DE", "mlt", "classic"), 0);
    // The total counts a phrase once, however many columns it shows up in: 4 here, not 4 + 3.
    EXPECT_EQ(counts.Total("de_DE", "truth"), 4);
}

// One broken overlay with the full list of problems it must cause. The overlay names the fixture
// folder and, without its prefix, the test. A plain string among the matchers must equal the whole
// line.
struct BrokenCase {
    std::string overlay;
    std::vector<Matcher<std::string>> problems;
};

class BrokenContentTest : public ::testing::TestWithParam<BrokenCase> {};

// The lines may come in any order, but each needs a matcher of its own, so an extra problem fails
// the test just as a lacking one does.
TEST_P(BrokenContentTest, EachFaultIsOneLineNamingItsFile) {
    const CheckerTree tree(GetParam().overlay);
    ContentChecker checker = tree.Checker();
    EXPECT_FALSE(checker.Check());
    EXPECT_THAT(checker.Problems(), UnorderedElementsAreArray(GetParam().problems))
        << Joined(checker.Problems());
}

// Each list of problems is complete for its overlay. In checker_missing_keys, for instance, a key
// that de_DE alone has gives four lines, one for each other language, while in checker_bad_phrases
// the empty and malformed phrases stand next to counts that fall short of the fixture minimums of
// 2 and 3. The lambda at the end cuts "checker_" from the overlay to name the test, so
// checker_wiring runs as "wiring". Overlay names therefore need that prefix, must differ from each
// other and may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Rules, BrokenContentTest,
    ::testing::Values(
        BrokenCase{"checker_unreadable",
                   {StartsWith("Texts/LocalizedExamples/de_DE.json: invalid JSON: parse error at "
                               "line 4"),
                    "Texts/LocalizedTexts/fr_FR.json: member \"drink\" appears twice",
                    "Texts/LocalizedTexts/de_DE.json: file is missing"}},
        BrokenCase{"checker_missing_keys",
                   {"Texts/LocalizedTexts/es_419.json: missing text key \"menu_hint\" that es_ES "
                    "has",
                    "Texts/LocalizedExamples/de_DE.json: missing examples key \"examples_tod\" "
                    "that es_ES has",
                    "Texts/LocalizedExamples/es_ES.json: missing examples key \"examples_extra\" "
                    "that de_DE has",
                    "Texts/LocalizedExamples/en_US.json: missing examples key \"examples_extra\" "
                    "that de_DE has",
                    "Texts/LocalizedExamples/fr_FR.json: missing examples key \"examples_extra\" "
                    "that de_DE has",
                    "Texts/LocalizedExamples/es_419.json: missing examples key \"examples_extra\" "
                    "that de_DE has",
                    "Texts/LocalizedPhrases/fr_FR.json: missing phrase category \"wyr\" that "
                    "es_ES has"}},
        BrokenCase{"checker_named_keys",
                   {"Layout/Menu.json: text key \"menu_ghost\" is in none of the text files",
                    "code/menus/Menu.cpp:6: text key \"code_ghost\" is in none of the text "
                    "files"}},
        BrokenCase{"checker_bad_texts",
                   {"Texts/LocalizedTexts/en_US.json: text \"email\" is not a string",
                    "Texts/LocalizedTexts/en_US.json: text \"menu_hint\" is empty",
                    "Texts/LocalizedTexts/en_US.json: text \"menu_play\" has \"{turn}\", but "
                    "the only placeholder of texts is {name}",
                    "Texts/LocalizedExamples/en_US.json: examples \"examples_classic\" #2 has "
                    "\"{otherPlayer}\", but examples are shown as written",
                    "Texts/LocalizedExamples/en_US.json: examples \"examples_tod\" of level "
                    "\"tod\" are empty"}},
        BrokenCase{"checker_bad_phrases",
                   {"Texts/LocalizedPhrases/en_US.json: \"nhie\" #4 repeats #1: \"{turn}, nhie "
                    "phrase 1 with {otherPlayer} (en_US).\"",
                    "Texts/LocalizedPhrases/en_US.json: \"nhie\" #5 is empty",
                    "Texts/LocalizedPhrases/en_US.json: \"nhie\" #6 has \"{Turn}\", but the only "
                    "placeholders are {turn} and {otherPlayer}",
                    "Texts/LocalizedPhrases/en_US.json: \"nhie\" #7 has \"}\", but the only "
                    "placeholders are {turn} and {otherPlayer}",
                    "Texts/LocalizedPhrases/en_US.json: \"nhie\" #8 has \"{otherPlayer\", but the "
                    "only placeholders are {turn} and {otherPlayer}",
                    "Texts/LocalizedPhrases/en_US.json: \"nhie\" #9 needs a string \"text\" and a "
                    "string \"games\"",
                    "Texts/LocalizedPhrases/en_US.json: board \"classic\" has 1 \"drink\" phrases "
                    "(needs 2)",
                    "Texts/LocalizedPhrases/en_US.json: a mode draw has 2 \"mlt\" phrases without "
                    "\"couple\" (needs 3)"}},
        BrokenCase{"checker_french_spaces",
                   {"Texts/LocalizedTexts/fr_FR.json: text \"menu_title\" has a breaking space in "
                    "\" ?\"; French takes a no-break space (U+00A0) there",
                    "Texts/LocalizedTexts/fr_FR.json: text \"menu_back\" has a breaking space in "
                    "\" »\"; French takes a no-break space (U+00A0) there",
                    "Texts/LocalizedExamples/fr_FR.json: examples \"examples_classic\" #1 has a "
                    "breaking space in \"« \"; French takes a no-break space (U+00A0) there",
                    "Texts/LocalizedPhrases/fr_FR.json: \"drink\" #2 has a breaking space in "
                    "\" !\"; French takes a no-break space (U+00A0) there"}},
        BrokenCase{"checker_near_duplicates",
                   {"Texts/LocalizedPhrases/en_US.json: \"drink\" #2 and \"event\" #2 say the "
                    "same (both drawn in board \"classic\"): \"Café break: everyone drinks a sip "
                    "of water!\"",
                    "Texts/LocalizedPhrases/en_US.json: \"dare\" #2 and \"truth\" #2 share the "
                    "words \"the best present you ever got as a child\" (both drawn in board "
                    "\"classic\")",
                    "Texts/LocalizedPhrases/en_US.json: \"dare\" #3 and \"truth\" #3 share the "
                    "words \"the strangest dream you remember from this year\" (both drawn in "
                    "deck \"tod\")"}},
        BrokenCase{"checker_placeholder_reach",
                   {"Texts/LocalizedPhrases/en_US.json: \"nhie\" #2 uses {turn}, which deck "
                    "\"nhie\" fills with nothing (it has no turns): \"Never have I ever borrowed "
                    "{turn}'s charger.\""}},
        BrokenCase{"checker_hot_reach",
                   {"Texts/LocalizedPhrases/en_US.json: \"truth\" #2 is for spicy boards only, "
                    "but deck \"tod\", which any group can open, draws it; the tag \"couple\" "
                    "keeps it off the decks: \"{turn}, truth phrase 2 with {otherPlayer} "
                    "(en_US).\""}},
        BrokenCase{
            "checker_bad_levels",
            {"Parameters/LevelsInfo.json: level \"tod\" has popupColor \"#B0127\", not "
             "#RRGGBB or #RRGGBBAA",
             "Parameters/LevelsInfo.json: level \"wyr\" has type \"DECK\", not BOARD or "
             "MODE",
             "Parameters/LevelsInfo.json: level \"classic\" appears twice",
             "Parameters/LevelsInfo.json: level #5 has no id",
             "Parameters/LevelsInfo.json: text key \"level_ghost_title\" is in none of the "
             "text files",
             "Parameters/LevelsInfo.json: level \"tod\" names examples \"examples_ghost\", "
             "which are in none of the example files",
             "Parameters/LevelsInfo.json: level \"tod\" needs the picture LevelButtons/ghost "
             "(.svg or .png), which is missing"}},
        BrokenCase{
            "checker_wiring",
            {"Layout/Wiring.json: Wiring/Misspelt, Button.onClick[0] calls Shwo on / (Wiring), "
             "which "
             "none of its components (AnimationPlayer, InfoPopup) has",
             "Layout/Wiring.json: Wiring/OtherType, Button.onClick[0] calls Show on / (Wiring), "
             "which "
             "has no Label component",
             "Layout/Wiring.json: Wiring/Outside, Button.onClick[0] calls Opne, which no "
             "registered "
             "component type has",
             "Layout/WiringClips.json: clip Hide, events[0] calls Disabel on its player Wiring "
             "(Layout/Wiring.json), which none of its components (AnimationPlayer, InfoPopup) "
             "has",
             "Layout/WiringClips.json: clip Spare, events[0] calls Nothing, which InfoPopup "
             "does not have"}},
        BrokenCase{
            "checker_pictures",
            {"Parameters/AvatarsInfo.json: avatar #2 needs the picture Avatars/ghost (.svg "
             "or .png), which is missing",
             "Parameters/AvatarsInfo.json: avatar #3 names \"../fox\", which is not a plain "
             "file name",
             "Parameters/AvatarsInfo.json: avatar #4 has no spriteName",
             "Dices/classic: holds 8 pictures; a die needs 7 (faces 1 to 6, then the idle "
             "face)",
             "Parameters/LevelsInfo.json: mode level \"tod\" needs the picture "
             "Cards/Background/tod (.svg or .png), which is missing",
             "Cards/Back: card style \"hot\" needs the picture Cards/Back/hot (.svg or .png), "
             "which is missing",
             "LanguageSprites: language fr_FR needs the picture LanguageSprites/fr_FR (.svg "
             "or .png), which is missing"}}),
    [](const auto& info) { return info.param.overlay.substr(std::string("checker_").size()); });

TEST(ContentCheckerTest, RunPrintsTheTableAndFailsWithTheProblems) {
    const CheckerTree tree("checker_bad_phrases");
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(tree.Checker().Run(out, err), 1);
    // The newlines around an expected row pin it to a whole line of the table.
    EXPECT_THAT(out.str(), HasSubstr("\nen_US     classic     mode      all\n"));
    // An exclamation mark follows a count below its minimum, and a dash stands where the column
    // does not use the category: drink has 1 phrase where the board needs 2, and no mode deck
    // draws it.
    EXPECT_THAT(out.str(), HasSubstr("\ndrink          1!        -        1\n"));
    // Three mlt phrases exist, but one tagged "couple" does not count for the mode draw, leaving 2
    // of the 3 needed.
    EXPECT_THAT(out.str(), HasSubstr("\nmlt             -       2!        3\n"));
    EXPECT_THAT(out.str(), HasSubstr("\ntruth           4        3        4\n"));
    EXPECT_THAT(err.str(), HasSubstr("Content check failed: 8 problems.\n"));

    const CheckerTree valid("");
    std::ostringstream passed;
    EXPECT_EQ(valid.Checker().Run(passed, err), 0);
    EXPECT_THAT(passed.str(), HasSubstr("Content check passed"));
}

TEST(ContentCheckerTest, ACategoryBelowItsMinimumInAllIsOneLinePerLanguage) {
    const CheckerTree tree("");
    // The third argument sets minimums for a category's phrases in all. The valid tree has 2 event
    // phrases per language: enough for a board, which needs 2, but one short of the 3 asked here.
    const PhraseMinimums minimums(2, 3, {{"event", 3}});
    ContentChecker checker = tree.Checker(minimums);
    EXPECT_FALSE(checker.Check());
    std::vector<std::string> expected;
    // The expected list follows Languages(), and comparing vectors requires the problems in that
    // same order.
    for (const std::string& language : ContentChecker::Languages())
        expected.push_back("Texts/LocalizedPhrases/" + language +
                           ".json: the category has 2 \"event\" phrases in all (needs 3)");
    EXPECT_EQ(checker.Problems(), expected);
    std::ostringstream out;
    std::ostringstream err;
    tree.Checker(minimums).Run(out, err);
    // The mark sits in the last column alone, since the 2 phrases meet the board's own minimum.
    EXPECT_THAT(out.str(), HasSubstr("\nevent           2        -       2!\n"));
    EXPECT_THAT(out.str(), HasSubstr("and in all event 3;"));
}

// The formula is read from the phrases themselves, so any language's opening is left out of
// the comparison; case, accents and punctuation never make two texts different.
TEST(NearDuplicatesTest, ComparesFoldedWordsBeyondEachCategorysOwnOpening) {
    // Tags a phrase for the classic board, so that the phrases made with it can meet in one draw.
    const auto phrase = [](const char* category, int number, const char* text) {
        return CheckedPhrase{category, number, text, "classic"};
    };
    // Numbers 3 and 4 differ in case, one umlaut and the final mark, and count as the same text.
    // Number 5 and truth 1 share six words in a row before "ich" and "du" part them. Numbers 1 and
    // 2 share only "im Regen" once "Ich hab noch nie" is taken off, and truth 2 shares three words
    // with number 1, too few to be reported. The wyr phrase repeats number 1 but has no board tag.
    const std::vector<CheckedPhrase> phrases = {
        phrase("nhie", 1, "Ich hab noch nie im Regen getanzt."),
        phrase("nhie", 2, "Ich hab noch nie im Regen auf den Bus gewartet."),
        phrase("nhie", 3, "Ich hab noch nie ein ganzes Lied rückwärts gesungen."),
        phrase("nhie", 4, "ICH HAB NOCH NIE ein ganzes Lied ruckwärts gesungen!"),
        phrase("nhie", 5,
               "Ich hab noch nie einen Kuchen für jemanden gebacken, den ich kaum kannte."),
        phrase("truth", 1,
               "Hast du schon mal einen Kuchen für jemanden gebacken, den du kaum kanntest?"),
        phrase("truth", 2, "Hast du schon mal im Regen getanzt?"),
        {"wyr", 1, "Ich hab noch nie im Regen getanzt.", ""},
    };
    // The phrases are drawn in one board and one deck. The messages quote them as written, accents
    // and commas included, because only the comparison is folded.
    EXPECT_EQ(NearDuplicates::Check(phrases, DrawGroups({"classic"}, {"nhie"})),
              (std::vector<std::string>{
                  "\"nhie\" #3 and \"nhie\" #4 say the same (both drawn in board \"classic\"): "
                  "\"Ich hab noch nie ein ganzes Lied rückwärts gesungen.\"",
                  "\"nhie\" #5 and \"truth\" #1 share the words \"einen Kuchen für jemanden "
                  "gebacken, den\" (both drawn in board \"classic\")"}))
        << "\"im Regen\" follows the opening; a wyr phrase meets no nhie phrase";
}

TEST(NamedTextKeysTest, FindsLocalizedTextKeysHoweverTheLayoutNestsThem) {
    std::ifstream in(kFixtures / "checker/resources/Layout/Menu.json");
    NamedTextKeys keys;
    // The second argument is the source name stored with the keys found. In the call for code it
    // replaces the folder, so the file under checker/code shows up as game/menus/Menu.cpp.
    keys.AddFromLayout(nlohmann::json::parse(in), "Layout/Menu.json");
    keys.AddFromCode(kFixtures / "checker/code", "game");
    std::vector<std::string> found;
    for (const auto& [key, source] : keys.Keys())
        found.push_back(key + " @ " + source);
    // ElementsAre also checks the order, here sorted by key. Keys from code carry a line number,
    // keys from a layout only the file.
    EXPECT_THAT(found, ElementsAre("code_key @ game/menus/Menu.cpp:3",
                                   "menu_back @ Layout/Menu.json", "menu_hint @ Layout/Menu.json",
                                   "menu_play @ Layout/Menu.json", "menu_title @ Layout/Menu.json"))
        << "an Animator's key is no text key";
}

TEST(PhraseMinimumsTest, ABoardWithoutItsOwnTemplateNeedsTheClassicCategories) {
    // 20 phrases per category on a board, 50 in a mode deck, and no minimum for the total.
    const PhraseMinimums minimums(20, 50);
    EXPECT_EQ(PhraseMinimums::CategoriesOf("party"), PhraseMinimums::CategoriesOf("classic"));
    // A minimum of 0 means that the column asks nothing of the category: xxl uses hot1 but not
    // hot2, and drink has no mode deck.
    EXPECT_EQ(minimums.Required("hot1", "xxl"), 20);
    EXPECT_EQ(minimums.Required("hot2", "xxl"), 0);
    EXPECT_EQ(minimums.Required("mlt", PhraseMinimums::kModeColumn), 50);
    EXPECT_EQ(minimums.Required("drink", PhraseMinimums::kModeColumn), 0);
    EXPECT_EQ(minimums.Required("drink", PhraseMinimums::kAllColumn), 0);

    // The shipped set also has minimums for totals, but not for each category: truth asks for
    // none.
    const PhraseMinimums shipped = PhraseMinimums::Shipped();
    EXPECT_EQ(shipped.Required("event", "couple"), 60);
    EXPECT_EQ(shipped.Required("wyr", PhraseMinimums::kModeColumn), 300);
    EXPECT_EQ(shipped.Required("hot3", PhraseMinimums::kAllColumn), 100);
    EXPECT_EQ(shipped.Required("drink", PhraseMinimums::kAllColumn), 150);
    EXPECT_EQ(shipped.Required("truth", PhraseMinimums::kAllColumn), 0);
}

} // namespace
} // namespace partida
