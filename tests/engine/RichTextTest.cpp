/*
 * Checks how RichText::Parse splits markup into runs of one look, and how RichText::Escape keeps
 * user text from being read as markup. Expected runs are written as Piece values whose defaults
 * describe untagged text, so a case spells out only what its tags change.
 */
#include "engine/ui/RichText.h"

#include <gtest/gtest.h>

namespace partida {
namespace {

// White and a size of 0 are what a run outside any colour or size tag must report.
struct Piece {
    std::string text;
    bool bold = false;
    bool italic = false;
    Color color = Color::White();
    float size = 0.0f;
};

std::vector<Piece> Parse(std::string_view markup) {
    std::vector<TextRun> runs;
    RichText::Parse(markup, runs);
    std::vector<Piece> out;
    for (const TextRun& r : runs)
        out.push_back({r.text, r.bold, r.italic, r.color, r.size});
    return out;
}

TEST(RichText, TagsChangeTheLookAndAnythingElseShowsAsWritten) {
    const Color red{1, 0, 0, 1};
    struct Case {
        const char* markup;
        std::vector<Piece> runs;
    };
    // An opening tag that is not understood stays as text, yet its closing tag still vanishes, as
    // "<color=red>x</color>" shows. In the last case the stray tags leave one plain run, since no
    // text follows the final "<b>".
    const Case cases[] = {
        {"plain", {{"plain"}}},
        {"a <b>bold</b> word", {{"a "}, {"bold", true}, {" word"}}},
        {"<i><b>both</b></i>", {{"both", true, true}}},
        {"<color=#FF0000>red</color>", {{"red", false, false, red}}},
        {
            "<size=80>big</size>!",
            {{"big", false, false, Color::White(), 80}, {"!"}},
        },
        {"<u>not a tag</u> <color=red>x</color>", {{"<u>not a tag</u> <color=red>x"}}},
        {"5 < 6 & 7 > 3", {{"5 < 6 & 7 > 3"}}},
        {"&lt;b&gt; &amp;", {{"<b> &"}}},
        {"</b>unbalanced<b>", {{"unbalanced"}}},
    };
    for (const Case& c : cases) {
        const auto runs = Parse(c.markup);
        // Stops before the loop could index past the shorter list.
        ASSERT_EQ(runs.size(), c.runs.size()) << c.markup;
        for (std::size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].text, c.runs[i].text) << c.markup;
            EXPECT_EQ(runs[i].bold, c.runs[i].bold) << c.markup;
            EXPECT_EQ(runs[i].italic, c.runs[i].italic) << c.markup;
            EXPECT_EQ(runs[i].color, c.runs[i].color) << c.markup;
            EXPECT_EQ(runs[i].size, c.runs[i].size) << c.markup;
        }
    }
}

TEST(RichText, EscapedUserTextShowsAsTypedInsideMarkup) {
    // The name "&lt;" must come back as those four characters, so Escape has to treat the
    // ampersand too. A tag that took effect inside a name would change its text or the number of
    // runs.
    for (const char* name : {"<b>Ana", "&lt;", "Jo & <i>Bo</i>", "<color=#00FF00>x", "plain"}) {
        const auto runs = Parse("<b>" + RichText::Escape(name) + "</b> plays");
        ASSERT_EQ(runs.size(), 2u) << name;
        EXPECT_EQ(runs[0].text, name);
        EXPECT_TRUE(runs[0].bold) << "the markup around the name still works";
        EXPECT_FALSE(runs[1].bold) << name;
    }
}

} // namespace
} // namespace partida
