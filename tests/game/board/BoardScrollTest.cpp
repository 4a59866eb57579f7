/*
 * Moves two long contents, the ranking and the how-to-play text, with a simulated finger or wheel,
 * and checks which part is in view and whether the fades hint at more. Both are measured as canvas
 * rectangles whose y grows downwards, so y plus height is the lower edge.
 */
#include "BoardLaunch.h"
#include "engine/input/InputRouter.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextMeasurer.h"

namespace partida::boardtest {
namespace {

Rect Bounds(const Element& element) {
    return element.Transform().CanvasBounds(DrawList::kCanvasHeight);
}

// Looks at the top and bottom edges only, as these lists move up and down; a row cut by more than
// half a unit does not count as shown.
bool Within(const Rect& inner, const Rect& outer) {
    constexpr float kSlack = 0.5f;
    return inner.y >= outer.y - kSlack && inner.y + inner.height <= outer.y + outer.height + kSlack;
}

// What the fades at the two ends of a list show: more above, more below.
struct Hints {
    bool above;
    bool below;
    bool operator==(const Hints&) const = default;
};

// Any opacity above zero counts as a hint, even a fade that is only partly there. The list must
// have both fade images below it.
Hints HintsOf(const BoardLaunch& game, const std::string& list) {
    return {game.ui.Get<Image>(list + "/BeforeFade")->GetColor().a > 0.0f,
            game.ui.Get<Image>(list + "/AfterFade")->GetColor().a > 0.0f};
}

TEST(BoardScroll, TheRankingOfTwelveScrollsByDragFlingAndWheelAndShowsThereIsMore) {
    std::vector<std::string> names;
    for (int i = 1; i <= 12; ++i)
        names.push_back("Player " + std::to_string(i));
    BoardLaunch game(names);
    Board& board = game.Open("flash");
    game.Screen().ShowLeaderboard(board.Chips());
    game.ui.StepSeconds(6.5);
    const std::string list = "Scene/Leaderboard/Safe/List";
    const Rect view = Bounds(*game.ui.Find(list + "/Viewport"));
    const Element& rows = *game.ui.Find(list + "/Viewport/Content");
    ASSERT_EQ(rows.ChildCount(), 12u);
    // Measures the row anew on each call, so the same question can be asked again after the list
    // has moved.
    auto shown = [&](std::size_t row) { return Within(Bounds(rows.Child(row)), view); };
    EXPECT_TRUE(shown(0));
    EXPECT_FALSE(shown(11));
    EXPECT_EQ(HintsOf(game, list), (Hints{false, true})) << "more below";

    // A negative distance moves the finger up and brings later rows into view.
    ASSERT_TRUE(game.ui.Drag(list, 0.0f, -3000.0f));
    game.ui.Step();
    EXPECT_TRUE(shown(11)) << "the last player is reached";
    EXPECT_FALSE(shown(0));
    EXPECT_EQ(HintsOf(game, list), (Hints{true, false})) << "more above";

    auto* scroll = game.ui.Get<ScrollView>(list);
    const Vec2 at = *game.ui.Driver().CenterOf(list);
    game.ui.GetScene().Input().Wheel(at, {0.0f, 1.0f});
    game.ui.Step();
    // Position 0 is the lower end, where the drag left the list. Anything above it means the wheel
    // has moved it up, and between the two ends both fades show.
    EXPECT_GT(scroll->VerticalNormalizedPosition(), 0.0f) << "the wheel scrolls it back up";
    EXPECT_EQ(HintsOf(game, list), (Hints{true, true}));

    ASSERT_TRUE(game.ui.Driver().Fling(list, 0.0f, 120.0f, 4));
    EXPECT_TRUE(scroll->IsFlinging());
    // The finger is already off the list here, so the rest of the way is covered by the fling's
    // own motion.
    ASSERT_TRUE(game.StepUntil([&] { return !scroll->IsFlinging(); }, 5.0));
    EXPECT_TRUE(shown(0)) << "a fling runs on up to the top";
}

// Every text is this tall, whatever its width.
class TallText final : public TextMeasurer {
  public:
    // A fixed height makes the expected size exact, whatever the font or the line breaks of the
    // German text.
    float Height(const DrawCommand&, float) override { return 2400.0f; }
};

TEST(BoardScroll, TheHowToPlayTextIsAsTallAsItsTextAndScrollsToItsLastLine) {
    BoardLaunch game({"Ana", "Luis"}, "de_DE");
    TallText measurer;
    // The scene gets a plain pointer to a local that is destroyed before the game, so the test
    // takes it back at its end.
    game.ui.GetScene().SetMeasurer(&measurer);
    game.Open("classic");
    const std::string scroll = game.BoardPath() + "/Instructions/Safe/Panel/Scroll";
    ASSERT_TRUE(game.ui.Click(game.BoardPath() + "/Safe/Bottom/HowTo"));
    game.ui.StepSeconds(0.6);
    const Element& content = *game.ui.Find(scroll + "/Viewport/Content");
    // 46 * 1.5 is 69, so the content is 2469 units tall.
    EXPECT_FLOAT_EQ(content.Transform().Size().y, 2400.0f + 46.0f * 1.5f)
        << "the measured text and a line to spare";
    const Rect view = Bounds(*game.ui.Find(scroll + "/Viewport"));
    EXPECT_EQ(HintsOf(game, scroll), (Hints{false, true}));

    ASSERT_TRUE(game.ui.Drag(scroll + "/Viewport", 0.0f, -4000.0f))
        << "a finger on the text drags it";
    game.ui.Step();
    const Rect text = Bounds(content);
    EXPECT_NEAR(text.y + text.height, view.y + view.height, 0.5f) << "down to the last line";
    EXPECT_EQ(HintsOf(game, scroll), (Hints{true, false}));

    // The text was left at its last line, so finding it at the top after reopening shows that the
    // position is reset.
    ASSERT_TRUE(game.ui.Click(game.BoardPath() + "/Instructions/Safe/Panel/Close"));
    game.ui.StepSeconds(0.6);
    ASSERT_TRUE(game.ui.Click(game.BoardPath() + "/Safe/Bottom/HowTo"));
    game.ui.StepSeconds(0.6);
    EXPECT_NEAR(Bounds(content).y, view.y, 0.5f) << "it opens at the top again";
    game.ui.GetScene().SetMeasurer(nullptr);
}

} // namespace
} // namespace partida::boardtest
