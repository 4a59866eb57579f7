/*
 * Checks that the game's texts fit the boxes of its real layouts, in each listed language and at
 * two pixel scales. LoadEverything builds and lays out the scene with its boards, CollectLabels
 * gathers the text elements, TextsOf finds what a label may show, and Fit lays each text out in
 * the label's box. What a label shows comes from NotContent, then CodeFilled, then its
 * LocalizedText key, in that order; a label with none of these fails the test, so a new label
 * filled by code needs an entry in one of the lists. Problems are gathered and printed as a table
 * before the test fails, so one run shows them together.
 */
#include "backends/sdl/SdlLibrary.h"
#include "backends/sdl/TextLayouter.h"
#include "engine/testing/SceneHarness.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichLabel.h"
#include "game/content/StyledText.h"
#include "game/ui/LocalizedText.h"

#include <array>
#include <cmath>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iomanip>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

namespace partida {
namespace {

using nlohmann::json;

// The smallest text the game may show, in canvas units of the 1080 x 1920 canvas: 15 px in the
// default 450 x 800 window, 36 px on a phone 1080 px wide.
constexpr float kReadableMinimum = 36.0f;
// Each name is also the file name under the three Texts folders that Content reads. The first one
// is the language in which the test notes labels of unknown origin.
constexpr std::array<const char*, 5> kLanguages{"es_ES", "en_US", "de_DE", "fr_FR", "es_419"};
// Pixels per canvas unit: the full canvas (snapshots, a phone) and the default window.
constexpr std::array<float, 2> kScales{1.0f, 450.0f / 1080.0f};
// A long name of the 15 units a name may have, with wide letters.
constexpr const char* kLongName = "Wolfgang Müller";
// Keys of the phrases file, where the hot cards are split in three. The titles below are keys of
// the texts file and have a single "hot".
constexpr std::array<const char*, 8> kBoardCategories{"drink", "nhie", "truth", "dare",
                                                      "event", "hot1", "hot2",  "hot3"};
constexpr std::array<const char*, 6> kCardTitles{"drink", "nhie", "truth", "dare", "event", "hot"};

// Takes a path below resources without its extension. A file that cannot be opened gives the
// parser empty input, which makes it throw and so fails the test.
json ReadJson(const std::string& path) {
    std::ifstream in(std::string(PARTIDA_SOURCE_DIR "/resources/") + path + ".json");
    return json::parse(in);
}

// Replaces the placeholders with the long name, to measure the widest likely phrase: "{turn} and
// {name}" becomes "Wolfgang Müller and Wolfgang Müller". Each search starts again from the
// beginning, so the loop ends because the name itself contains no placeholder.
std::string Filled(std::string phrase) {
    for (const std::string placeholder : {"{turn}", "{otherPlayer}", "{name}"}) {
        for (auto at = phrase.find(placeholder); at != std::string::npos;
             at = phrase.find(placeholder))
            phrase.replace(at, placeholder.size(), kLongName);
    }
    return phrase;
}

// One language's content, as the screens fill their labels with it.
struct Content {
    // The levels are the same for each language; the other three files are chosen by its name.
    explicit Content(const std::string& language)
        : texts(ReadJson("Texts/LocalizedTexts/" + language)),
          examples(ReadJson("Texts/LocalizedExamples/" + language)),
          phrases(ReadJson("Texts/LocalizedPhrases/" + language)),
          levels(ReadJson("Parameters/LevelsInfo")) {}

    // A key that is not in the file yields "***", which is then laid out like any other text.
    std::string Text(const std::string& key) const { return texts.value(key, "***"); }
    // `member` names the level's field that holds a text key, not the text itself: with "titleKey"
    // the level gives the key and Text gives the words. Without `type` the levels are not
    // filtered. The style is applied before measuring because capitals are wider.
    std::vector<std::string> LevelTexts(const char* member, const char* type = nullptr,
                                        TextStyle style = TextStyle::DONT_MODIFY) const {
        std::vector<std::string> out;
        for (const auto& level : levels) {
            // With a literal as default, value() returns a std::string, so this compares
            // characters and not pointers.
            if (type && level.value("type", "") != type) continue;
            out.push_back(StyledText::Apply(Text(level.value(member, "")), style));
        }
        return out;
    }
    std::vector<std::string> Examples() const {
        std::vector<std::string> out;
        for (const auto& level : levels) {
            // value() returns a copy, which the range-for keeps alive until the loop ends. A level
            // whose key has no entry falls back to an empty array and adds nothing.
            for (const auto& example :
                 examples.value(level.value("examplesKey", ""), json::array()))
                out.push_back(example.get<std::string>());
        }
        return out;
    }
    // Phrases of the categories, for a board when `board` is set (its id in the phrase's games).
    std::vector<std::string> Phrases(const std::vector<std::string>& categories,
                                     const std::string& board = {}) const {
        std::vector<std::string> out;
        for (const auto& category : categories) {
            for (const auto& phrase : phrases.value(category, json::array())) {
                const std::string games = phrase.value("games", "");
                // The padding makes the id match as a whole word. With games "10 2", board "1"
                // looks for " 1 " in " 10 2 " and finds nothing, while board "2" matches at the
                // end. An empty board skips the filter.
                if (!board.empty() &&
                    (" " + games + " ").find(" " + board + " ") == std::string::npos) {
                    continue;
                }
                out.push_back(Filled(phrase.value("text", "")));
            }
        }
        return out;
    }

    json texts;
    json examples;
    json phrases;
    json levels;
};

// Texts that code puts into a label, by the end of the label's path. Pages side by side
// (the examples) show every text at one size, so none may shrink.
struct Source {
    std::string pathEnd;
    // Called again for each label, language and scale. `board` is empty when the label is not part
    // of a board, and most sources ignore it.
    std::function<std::vector<std::string>(const Content&, const std::string& board)> texts;
    bool oneSize = false;
};

// Built once, on the first call. TextsOf takes the first entry whose path matches, so an entry
// that ends another one's path has to come after it. The entries have to follow what the screens
// put into these labels: a text added there but not here is not measured.
const std::vector<Source>& CodeFilled() {
    static const std::vector<Source> sources{
        {"LevelButtonTemplate/Title",
         [](const Content& c, const std::string&) { return c.LevelTexts("titleKey"); }},
        {"LevelInfo/Panel/Title",
         [](const Content& c, const std::string&) { return c.LevelTexts("titleKey"); }},
        {"LevelInfo/Panel/Description/Content",
         [](const Content& c, const std::string&) { return c.LevelTexts("infoKey"); }},
        {"ExampleTemplate/Card/Text",
         [](const Content& c, const std::string&) { return c.Examples(); }, true},
        {"Mode/Header/Title",
         [](const Content& c, const std::string&) {
             // Measured in capitals, which take more room than the title as written in the file.
             return c.LevelTexts("titleKey", "MODE", TextStyle::UPPERCASE);
         }},
        {"Mode/PhraseCard/Phrase",
         [](const Content& c, const std::string&) {
             return c.Phrases({"truth", "dare", "nhie", "mlt", "wyr"});
         }},
        {"CardPopup/Safe/Face/Front/Phrase",
         [](const Content& c, const std::string& board) {
             // The two iterators pick the range constructor, which turns the category names into
             // strings. Passing the board limits the phrases to those it can show; for a popup
             // outside a board they are not limited.
             return c.Phrases({kBoardCategories.begin(), kBoardCategories.end()}, board);
         }},
        {"CardPopup/Safe/Face/Back/Title",
         [](const Content& c, const std::string&) {
             std::vector<std::string> out;
             for (const char* key : kCardTitles)
                 out.push_back(c.Text(key));
             return out;
         }},
        {"ErrorPopup/Panel/Title",
         [](const Content& c, const std::string&) {
             return std::vector<std::string>{c.Text("error_title")};
         }},
        {"ErrorPopup/Panel/Message",
         [](const Content& c, const std::string&) {
             return std::vector<std::string>{c.Text("error_message")};
         }},
        {"Notice/Text",
         [](const Content& c, const std::string&) {
             return std::vector<std::string>{c.Text("save_failed_notice"),
                                             c.Text("link_failed_notice"),
                                             c.Text("contact_failed_notice")};
         }},
        {"LevelInfo/Panel/OwnCards/Count",
         [](const Content& c, const std::string&) {
             // The number is joined to the text because both share the line; 200 stands for a
             // count of three digits.
             return std::vector<std::string>{c.Text("owncards_count") + " 200",
                                             c.Text("owncards_count_boards") + " 200",
                                             c.Text("owncards_count_none")};
         }},
        {"OwnCards/Editor/Card/Title",
         [](const Content& c, const std::string&) {
             return std::vector<std::string>{c.Text("owncards_editor_new"),
                                             c.Text("owncards_editor_edit")};
         }},
        {"OwnCards/Editor/Card/Category",
         [](const Content& c, const std::string&) {
             std::vector<std::string> out;
             for (const char* key :
                  {"truth", "dare", "nhie", "level_mlt_title", "level_wyr_title", "drink", "event"})
                 out.push_back(c.Text(key));
             return out;
         }},
        {"OwnCards/Editor/Card/Refusal",
         [](const Content& c, const std::string&) {
             std::vector<std::string> out;
             for (const char* key : {"owncards_refused_empty", "owncards_refused_short",
                                     "owncards_refused_long", "owncards_refused_braces",
                                     "owncards_refused_turn", "owncards_refused_repeated"})
                 out.push_back(c.Text(key));
             return out;
         }},
        {"ResumePopup/Panel/Banner/Title",
         [](const Content& c, const std::string&) { return c.LevelTexts("titleKey", "BOARD"); }},
        {"ResumePopup/Panel/Summary",
         [](const Content& c, const std::string&) {
             std::vector<std::string> out;
             // Builds the sentence in the order of its parts: intro, board title, "with", two long
             // names, "and", 18, "more". Both names are the long one, so a summary is measured
             // near its longest.
             for (const std::string& title : c.LevelTexts("titleKey", "BOARD"))
                 out.push_back(c.Text("resume_intro") + " " + title + " " + c.Text("resume_with") +
                               " " + kLongName + ", " + kLongName + " " + c.Text("resume_and") +
                               " 18 " + c.Text("resume_more"));
             return out;
         }},
        {"Safe/Bottom/Turn",
         [](const Content& c, const std::string&) {
             return std::vector<std::string>{Filled(c.Text("turn_of"))};
         }},
        {"Mode/PhraseCard/Turn",
         [](const Content& c, const std::string&) {
             return std::vector<std::string>{Filled(c.Text("turn_of"))};
         }},
    };
    return sources;
}

// Labels that show players' names or numbers, not content.
const std::vector<std::string>& NotContent() {
    // TextsOf looks here first and returns no texts for a match, so these labels are neither
    // measured nor reported as unknown.
    static const std::vector<std::string> ends{
        "PlayerRow/Name", "TurnEntry/Name", "TurnTemplate/Name", "Row/Position",
        "Row/Name",       "Row/Cell",       "Podium/Name",       "NameBox/Field/Text",
        "NameBox/Field/Counter", "CardTemplate/Text", "FieldBox/Field/Text", "ResumePopup/Face/Name"};
    return ends;
}

// Matches whole path segments. "Row/Name" matches "Podium/Row/Name" but not "PlayerRow/Name",
// because the character before the match has to be a slash; that is why both are listed above. The
// equal-size test comes first since the index after it would wrap below zero.
bool EndsWith(const std::string& path, const std::string& end) {
    return path.size() >= end.size() &&
           path.compare(path.size() - end.size(), end.size(), end) == 0 &&
           (path.size() == end.size() || path[path.size() - end.size() - 1] == '/');
}

// One text that failed in one label. `what` joins its failures with commas, and `size` is in
// canvas units, so that sizes from both scales can be compared with the minimum.
struct Problem {
    std::string language;
    float scale = 1.0f;
    std::string path;
    std::string what;
    float size = 0.0f;
    std::string text;
};

class TextFitTest : public ::testing::Test {
  protected:
    TextFitTest()
        : ui_(HeadlessPlatform::Options::WithResources(PARTIDA_SOURCE_DIR "/resources"),
              [](ComponentRegistry& registry) { registry.Add<LocalizedText>("LocalizedText"); }) {}

    // The scene and every board, all shown, so every box has its real size.
    void LoadEverything() {
        // The order matters: everything is loaded, then shown, then laid out. Box sizes are read
        // from the transforms afterwards, so a later change to the tree would need another
        // ForceLayout. The board ids are kept for BoardOf.
        ui_.Load("Layout/Scene");
        for (const auto& level : ReadJson("Parameters/LevelsInfo")) {
            if (level.value("type", "") == "BOARD") {
                boards_.push_back(level.value("id", ""));
                ui_.Load("Layout/Boards/" + boards_.back());
            }
        }
        ShowAll(ui_.GetScene().Root());
        ui_.GetScene().ForceLayout();
    }
    // Activates the parent and then its children, so that hidden popups and templates are measured
    // too.
    static void ShowAll(Element& element) {
        element.SetActive(true);
        for (std::size_t i = 0; i < element.ChildCount(); ++i)
            ShowAll(element.Child(i));
    }
    // Keeps plain pointers into the scene, so elements must not be removed while the test goes
    // through labels_.
    void CollectLabels(Element& element) {
        if (element.GetComponent<Label>() || element.GetComponent<RichLabel>())
            labels_.push_back(&element);
        for (std::size_t i = 0; i < element.ChildCount(); ++i)
            CollectLabels(element.Child(i));
    }
    std::string BoardOf(const std::string& path) const {
        for (const auto& board : boards_) {
            // The closing slash keeps an id from matching a longer one that starts the same way.
            if (path.starts_with("Board_" + board + "/")) return board;
        }
        return {};
    }

    // The texts a label shows in a language, or none for a player's name or a number; false
    // when nothing says where its text comes from.
    bool TextsOf(const Element& label, const Content& content, std::vector<std::string>& out,
                 bool& oneSize) {
        out.clear();
        oneSize = false;
        const std::string path = label.Path();
        // Returning true with an empty list means there is nothing to measure, which differs from
        // false, where the origin is unknown.
        for (const auto& end : NotContent()) {
            if (EndsWith(path, end)) return true;
        }
        for (const auto& source : CodeFilled()) {
            if (EndsWith(path, source.pathEnd)) {
                out = source.texts(content, BoardOf(path));
                oneSize = source.oneSize;
                return true;
            }
        }
        const auto* localized = label.GetComponent<LocalizedText>();
        // Neither list names the label and no key fills it, so the caller reports its path.
        if (!localized || localized->Key().empty()) return false;
        out.push_back(StyledText::Apply(content.Text(localized->Key()), localized->Style()));
        return true;
    }

    // Lays one text out in the label's box at `scale` pixels per canvas unit.
    TextLayout Fit(Element& element, const std::string& text, float scale) {
        // The text is really set on the label, and the label emits its own command, so the layout
        // gets the font, wrapping and minimum size that the game would use. Each call overwrites
        // the text of the call before.
        if (auto* label = element.GetComponent<Label>()) label->SetText(text);
        if (auto* rich = element.GetComponent<RichLabel>()) rich->SetPlainText(text);
        DrawList list;
        const TextGraphic* graphic = element.GetComponent<Label>();
        if (!graphic) graphic = element.GetComponent<RichLabel>();
        graphic->Emit(list, 1.0f);
        const Vec2 size = element.Transform().Size();
        // Boxes are rounded to whole pixels: at the window's scale of 450 / 1080, a box of 500 x
        // 60 units becomes 208 x 25.
        const float width = std::round(size.x * scale);
        const float height = std::round(size.y * scale);
        // A label that draws nothing has no command to lay out, and front() on an empty list would
        // be undefined.
        if (list.Size() == 0) return TextLayout{};
        return layouter_.Layout(list.Commands().front(), scale, width, height);
    }

    SceneHarness ui_;
    std::unique_ptr<SdlLibrary> library_ = SdlLibrary::Start(SdlLibrary::Video::None);
    FontCache fonts_{FontFiles::Find()};
    TextLayouter layouter_{fonts_};
    std::vector<std::string> boards_;
    std::vector<Element*> labels_;
};

TEST_F(TextFitTest, EveryTextOfEveryLanguageFitsItsBoxAtAReadableSize) {
    LoadEverything();
    CollectLabels(ui_.GetScene().Root());
    // Guards against a scene that loads almost empty and would pass without measuring anything.
    ASSERT_GT(labels_.size(), 50u);

    std::vector<std::string> unknown;
    std::vector<Problem> problems;
    std::ostringstream table;
    table << "\nlanguage  scale  texts  smallest  failures\n";
    for (const char* language : kLanguages) {
        const Content content(language);
        for (const float scale : kScales) {
            int checked = 0;
            float smallest = 1e9f;
            const std::size_t before = problems.size();
            // Starts afresh for each language and scale, so the same text is measured again at the
            // other scale.
            std::set<std::string> seen;
            std::vector<std::string> texts;
            bool oneSize = false;
            for (Element* element : labels_) {
                if (!TextsOf(*element, content, texts, oneSize)) {
                    // Where a label's text comes from does not depend on language or scale, so its
                    // path is noted in the first round and not ten times. Comparing the pointers
                    // works because `language` is copied from that very array.
                    if (scale == kScales[0] && language == kLanguages[0])
                        unknown.push_back(element->Path());
                    continue;
                }
                for (const auto& text : texts) {
                    // Boards repeat each other's boxes; each distinct case is laid out once.
                    const Vec2 box = element->Transform().Size();
                    std::ostringstream key;
                    key << element->Name() << '|' << box.x << 'x' << box.y << '|' << text;
                    if (!seen.insert(key.str()).second) continue;
                    const TextLayout layout = Fit(*element, text, scale);
                    ++checked;
                    // Back to canvas units: 15 pixels in the window are 15 / 0.4167 = 36, just
                    // readable, while 14 are 33.6 and too small. Both sides are rounded below so
                    // that a float error does not turn 35.9999 into a failure.
                    const float size = static_cast<float>(layout.pixelSize) / scale;
                    smallest = std::min(smallest, size);
                    std::string what;
                    if (!layout.fits) what = "overflows";
                    if (std::lround(size) < std::lround(kReadableMinimum)) {
                        what += what.empty() ? "too small" : ", too small";
                    }
                    if (layout.lonelyWord) what += what.empty() ? "lone word" : ", lone word";
                    const float base = element->GetComponent<TextGraphic>()->FontSize();
                    // The expected size is the label's own in whole pixels: 60 units in the window
                    // give 25. Any other size means that this page would differ from its
                    // neighbours.
                    if (oneSize && layout.pixelSize != std::lround(base * scale)) {
                        what += what.empty() ? "shrinks" : ", shrinks";
                    }
                    // The path is that of the first label with this name, box and text; its
                    // repeats on other boards were skipped above.
                    if (!what.empty())
                        problems.push_back({language, scale, element->Path(), what, size, text});
                }
            }
            // The difference to `before` gives the failures of this row alone.
            table << std::left << std::setw(10) << language << std::setw(7) << std::setprecision(3)
                  << scale << std::setw(7) << checked << std::setw(10) << std::setprecision(3)
                  << smallest << problems.size() - before << "\n";
        }
    }
    for (const auto& problem : problems) {
        // Prints the first 90 bytes of the text, enough to find it in the files.
        table << problem.language << " @" << std::setprecision(3) << problem.scale << "  "
              << problem.path << "  " << problem.what << " (" << std::setprecision(3)
              << problem.size << "): " << problem.text.substr(0, 90) << "\n";
    }
    // Printed on success as well, to show how close the smallest text is to the minimum.
    std::cout << table.str();
    EXPECT_TRUE(problems.empty()) << problems.size() << " texts do not fit";
    EXPECT_TRUE(unknown.empty()) << "labels whose text comes from nowhere known: "
                                 << ::testing::PrintToString(unknown);
}

} // namespace
} // namespace partida
