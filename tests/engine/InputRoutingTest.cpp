/*
 * Drives the Widgets layout with pointer, wheel and key input and checks which element responds.
 * The layout's calls and the test components write down what reached them, so most checks compare
 * a list of texts in order. Input goes to the scene's InputRouter directly or through the harness,
 * and a Step then runs the frame in which its effects on scrolling and drawing can be seen. Later
 * parts of a test often build on the scroll position, focus or text left by earlier ones.
 */
#include "engine/input/BackReceiver.h"
#include "engine/input/InputRouter.h"
#include "engine/testing/SceneHarness.h"
#include "engine/ui/Button.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/DrawPass.h"
#include "engine/ui/InputField.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/ScrollView.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace partida {
namespace {

// Records what the layout's configured calls hand it.
class Probe : public Component {
  public:
    static void Describe(TypeBuilder<Probe>& type) {
        type.Operation("Hit", std::function<void(Probe&, const Argument&)>(
                                  [](Probe& probe, const Argument& arg) {
                                      probe.hits.push_back(arg.AsText());
                                  }));
    }
    std::vector<std::string> hits;
};

class InputRoutingTest : public ::testing::Test {
  protected:
    InputRoutingTest()
        : ui(HeadlessPlatform::Options::WithResources(PARTIDA_TEST_FIXTURES "/layouts"),
             [](ComponentRegistry& registry) { registry.Add<Probe>("Probe"); }) {
        // Probe is registered by the harness constructor above, before the layout that uses it is
        // loaded.
        ui.Load("Widgets");
        ui.Step();
        probe = ui.Get<Probe>("Widgets");
    }

    // Empties the record as it returns it, so each check sees only the hits since the one before.
    std::vector<std::string> Take() { return std::exchange(probe->hits, {}); }
    InputRouter& Input() { return ui.GetScene().Input(); }
    // Press and release arrive in the same frame, before the step, and must still count as a
    // click.
    void Tap(Vec2 at) {
        Input().PointerDown(at);
        Input().PointerUp(at);
        ui.Step();
    }
    // The driver's answer is dereferenced unchecked, so the path must name an element that exists.
    Vec2 Center(const char* path) { return *ui.Driver().CenterOf(path); }

    SceneHarness ui;
    Probe* probe = nullptr;
};

using Hits = std::vector<std::string>;

TEST_F(InputRoutingTest, ThePointerHitsTheTopmostTargetUnlessAGroupLetsItThrough) {
    Tap({400, 960});
    // Here Front covers Back, and the overlay, not yet blocking, lets the pointer through.
    Tap({600, 960});
    EXPECT_EQ(Take(), (Hits{"back", "front"})) << "Front is drawn later, so it is on top";

    ui.Get<OpacityGroup>("Widgets/Overlay")->SetBlocksInput(true);
    Tap({600, 960});
    EXPECT_EQ(Take(), Hits{}) << "an overlay that blocks input takes the press";
    ui.Find("Widgets/Overlay")->SetActive(false);
    Tap({600, 960});
    EXPECT_EQ(Take(), Hits{"front"});
}

TEST_F(InputRoutingTest, AClickNeedsThePressAndTheReleaseOnTheSameInteractableButton) {
    struct Case {
        const char* what;
        Vec2 press;
        Vec2 release;
        Hits hits;
    };
    const Case cases[] = {
        {"press and release inside", {350, 960}, {360, 960}, {"back"}},
        {"released on another button", {350, 960}, {800, 960}, {}},
        {"released outside any button", {350, 960}, {100, 100}, {}},
        {"inside a group that is not interactable",
         Center("Widgets/Locked/Inside"),
         Center("Widgets/Locked/Inside"),
         {}},
    };
    for (const Case& c : cases) {
        Input().PointerDown(c.press);
        // A frame between press and release, unlike in Tap, so the press has to be remembered from
        // one frame to the next.
        ui.Step();
        Input().PointerUp(c.release);
        ui.Step();
        EXPECT_EQ(Take(), c.hits) << c.what;
    }
    ui.Get<OpacityGroup>("Widgets/Locked")->SetInteractable(true);
    ui.Click("Widgets/Locked/Inside");
    ui.Get<Button>("Widgets/Front")->SetInteractable(false);
    // The list below holds "inside" alone, so this click on the disabled button must add nothing.
    ui.Click("Widgets/Front");
    EXPECT_EQ(Take(), Hits{"inside"});
}

TEST_F(InputRoutingTest, MovingPastTheThresholdDragsTheNearestScrollViewInsteadOfClicking) {
    auto* list = ui.Get<ScrollView>("Widgets/List");
    EXPECT_FLOAT_EQ(list->VerticalNormalizedPosition(), 1.0f) << "starts at the top";

    ui.Drag("Widgets/List/Viewport/Content/Row[1]", 0.0f, InputRouter::kDragThreshold / 2);
    EXPECT_EQ(Take(), Hits{"row 1"}) << "a small wobble is still a click";

    // A negative y moves the finger up and the content with it. From the top, 150 of 300 units
    // gives 1 - 150 / 300 = 0.5.
    ASSERT_TRUE(ui.Drag("Widgets/List/Viewport/Content/Row[1]", 0.0f, -150.0f));
    EXPECT_EQ(Take(), Hits{}) << "a drag cancels the click";
    EXPECT_FLOAT_EQ(list->VerticalNormalizedPosition(), 0.5f) << "150 of the 300 hidden units";

    // Only 150 units are left to scroll, so the rest of this long drag has to be cut off at the
    // edge.
    ui.Drag("Widgets/List/Viewport/Content/Row[3]", 0.0f, -1000.0f);
    EXPECT_FLOAT_EQ(list->VerticalNormalizedPosition(), 0.0f) << "never past the bottom";
    EXPECT_FLOAT_EQ(ui.Find("Widgets/List/Viewport/Content")->Transform().anchoredPosition.y,
                    300.0f);

    // Starting from the bottom, 120 of the 300 hidden units is the 0.4 expected below.
    Input().Wheel(Center("Widgets/List"), {0.0f, 1.0f});
    ui.Step();
    EXPECT_FLOAT_EQ(list->VerticalNormalizedPosition(), 0.4f) << "one wheel step up, 120 units";
    list->SetVerticalNormalizedPosition(1.0f);
    EXPECT_FLOAT_EQ(list->VerticalNormalizedPosition(), 1.0f);
}

TEST_F(InputRoutingTest, ThePressedButtonDrawsDarkerUntilReleasedMovedOffOrDragged) {
    // The shade of the first draw command inside an element's rectangle.
    auto shade = [&](const char* path) {
        // Worked out anew at each call, because scrolling moves the rows between two checks.
        const Rect bounds = ui.Find(path)->Transform().CanvasBounds(DrawList::kCanvasHeight);
        for (const DrawCommand& command : ui.GetScene().Draws().Commands())
            if (command.rect == bounds) return command.color.r;
        // No colour has this value, so an element that was not drawn fails the check instead of
        // passing as unshaded.
        return -1.0f;
    };
    Input().PointerDown(Center("Widgets/Front"));
    ui.Step();
    EXPECT_FLOAT_EQ(shade("Widgets/Front"), DrawPass::kPressedShade);
    EXPECT_FLOAT_EQ(shade("Widgets/Back"), 1.0f);
    Input().PointerMove({1000, 1800});
    ui.Step();
    EXPECT_FLOAT_EQ(shade("Widgets/Front"), 1.0f) << "off the button a release clicks nothing";
    // The press is remembered while the pointer is away: coming back darkens the button again, and
    // the release then clicks it.
    Input().PointerMove(Center("Widgets/Front"));
    ui.Step();
    EXPECT_FLOAT_EQ(shade("Widgets/Front"), DrawPass::kPressedShade);
    Input().PointerUp(Center("Widgets/Front"));
    ui.Step();
    EXPECT_FLOAT_EQ(shade("Widgets/Front"), 1.0f);
    EXPECT_EQ(Take(), Hits{"front"});

    const char* row = "Widgets/List/Viewport/Content/Row[1]";
    const Vec2 at = Center(row);
    Input().PointerDown(at);
    ui.Step();
    EXPECT_FLOAT_EQ(shade(row), DrawPass::kPressedShade);
    // 40 units has to exceed the drag threshold, or the row would still count as pressed.
    Input().PointerMove({at.x, at.y - 40.0f});
    ui.Step();
    EXPECT_FLOAT_EQ(shade(row), 1.0f) << "a drag is not a press";
    Input().PointerUp({at.x, at.y - 40.0f});
    ui.Step();

    Input().PointerDown(Center("Widgets/Locked/Inside"));
    ui.Step();
    EXPECT_FLOAT_EQ(shade("Widgets/Locked/Inside"), 1.0f) << "a locked button takes no press";
    Input().PointerUp(Center("Widgets/Locked/Inside"));
    ui.Step();
}

TEST_F(InputRoutingTest, AListLetGoWhileMovingFlingsOnUntilItSlowsDownOrMeetsAnEdge) {
    auto* list = ui.Get<ScrollView>("Widgets/List");
    // This is the path of the list itself, so the gestures start at its centre, on whichever row
    // lies there.
    const char* row = "Widgets/List";
    auto settle = [&] {
        // The cap of 600 frames turns a list that does not come to rest into a failed check
        // instead of an endless loop.
        for (int frame = 0; frame < 600 && list->IsFlinging(); ++frame)
            ui.Step();
    };

    // 5 units a frame is 300 a second: it runs on about as far again as half that speed lasts.
    ASSERT_TRUE(ui.Driver().Fling(row, 0.0f, -30.0f, 6));
    // 30 of the 300 hidden units while the finger was down, and the release frame's few on.
    EXPECT_LT(list->VerticalNormalizedPosition(), 0.9f);
    // 0.86 is 42 units from the top: the 30 dragged and up to 12 more, a little over two frames at
    // 5 units each.
    EXPECT_GT(list->VerticalNormalizedPosition(), 0.86f);
    EXPECT_TRUE(list->IsFlinging());
    settle();
    EXPECT_FALSE(list->IsFlinging());
    const float settled = list->VerticalNormalizedPosition();
    // 30 units dragged and about 150 flung make 180, so the list should rest near 1 - 180 / 300 =
    // 0.4; the bounds allow 120 to 210 units.
    EXPECT_GT(settled, 0.3f);
    EXPECT_LT(settled, 0.6f) << "about 150 units further";
    ui.Step(30);
    EXPECT_FLOAT_EQ(list->VerticalNormalizedPosition(), settled) << "and then it rests";

    // At 50 units a frame this would run far past the end, so the edge has to end the fling and
    // not just hold the position.
    ASSERT_TRUE(ui.Driver().Fling(row, 0.0f, -150.0f, 3));
    settle();
    EXPECT_FLOAT_EQ(list->VerticalNormalizedPosition(), 0.0f) << "the bottom edge stops it";

    list->SetVerticalNormalizedPosition(1.0f);
    ASSERT_TRUE(ui.Driver().Fling(row, 0.0f, -30.0f, 6));
    // Three frames on, the list is still moving when the finger comes down.
    ui.Step(3);
    Input().PointerDown(Center("Widgets/List"));
    ui.Step();
    EXPECT_FALSE(list->IsFlinging()) << "a finger on the list stops it";
    const float held = list->VerticalNormalizedPosition();
    ui.Step(10);
    EXPECT_FLOAT_EQ(list->VerticalNormalizedPosition(), held);
    Input().PointerUp(Center("Widgets/List"));
    ui.Step();
    EXPECT_EQ(Take(), Hits{}) << "nor does that touch click the row under it";
    ui.Click("Widgets/List");
    // Only the number of hits is checked, since the row under the centre depends on where the
    // fling was stopped.
    EXPECT_EQ(Take().size(), 1u) << "the next tap on a list at rest does";

    ui.Drag(row, 0.0f, -60.0f, 3);
    EXPECT_FALSE(list->IsFlinging()) << "a finger that rests before it lifts does not fling";
}

TEST_F(InputRoutingTest, WhatTheViewportClipsAwayCannotBeHit) {
    // Row 4 lies below the 300-unit viewport until the list is scrolled.
    const Vec2 row4 = Center("Widgets/List/Viewport/Content/Row[4]");
    // Taps the bare point where the row would be if nothing clipped it.
    Tap(row4);
    EXPECT_EQ(Take(), Hits{});
    ui.Get<ScrollView>("Widgets/List")->SetVerticalNormalizedPosition(0.0f);
    ui.Step();
    // Given by path, the click aims at the row's new place; the point taken before the scroll is
    // out of date.
    ui.Click("Widgets/List/Viewport/Content/Row[4]");
    EXPECT_EQ(Take(), Hits{"row 4"});
}

TEST_F(InputRoutingTest, AnInputFieldEditsWholeCharactersWithinItsLimit) {
    auto* field = ui.Get<InputField>("Widgets/Name");
    EXPECT_TRUE(ui.Find("Widgets/Name/Hint")->ActiveSelf()) << "the placeholder shows while empty";
    ASSERT_TRUE(ui.Type("Widgets/Name", "Iñ"));
    EXPECT_TRUE(field->IsFocused());
    EXPECT_FALSE(ui.Find("Widgets/Name/Hint")->ActiveSelf());

    struct Step {
        std::function<void()> act;
        // The length limit and the caret count differently. "I😀ab" is 1 + 2 + 2 = 5 units for the
        // limit, but the caret after it stands at byte 1 + 4 + 2 = 7.
        std::string text;
        std::size_t caret;
    };
    // The steps run in order on one field, each starting from the text and caret the last one
    // left.
    const Step steps[] = {
        {[&] { ui.Press(Key::Backspace); }, "I", 1}, // "ñ" is two bytes, one character
        {[&] { ui.Type("Widgets/Name", "😀ab\n"); }, "I😀ab",
         7}, // the emoji counts two units; the newline is dropped
        {[&] { ui.Type("Widgets/Name", "cd"); }, "I😀ab", 7}, // the limit of 5 units is reached
        {[&] {
             ui.Press(Key::Home);
             // Removes the "I" after the caret, so the caret stays at 0.
             ui.Press(Key::Delete);
         },
         "😀ab", 0},
        {[&] {
             ui.Press(Key::Right);
             // Right has passed the whole emoji, so this takes out its four bytes together and
             // leaves the caret at 0.
             ui.Press(Key::Backspace);
         },
         "ab", 0},
        {[&] {
             ui.Press(Key::End);
             ui.Press(Key::Left);
             // The caret stands between "a" and "b", and typing into a field that already has the
             // focus must not move it.
             ui.Type("Widgets/Name", "x");
         },
         "axb", 2},
    };
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(field->Text(), step.text);
        EXPECT_EQ(field->Caret(), step.caret) << step.text;
    }
    EXPECT_EQ(ui.TextOf("Widgets/Name/Text"), "axb");
    // Enter both runs the submit call and gives up the focus.
    ui.Press(Key::Enter);
    EXPECT_EQ(Take(), Hits{"submit"});
    EXPECT_FALSE(field->IsFocused());
}

TEST_F(InputRoutingTest, TheFocusedFieldDrawsItsCaretAndPressingElsewhereTakesTheFocus) {
    ui.Type("Widgets/Name", "Ana");
    // Gives the caret's byte offset in the drawn text "Ana", or -1 when that text is drawn without
    // a caret. The -2 means the text was not drawn at all, which fails either check.
    auto caretOf = [&]() {
        for (const DrawCommand& command : ui.Draws().Commands()) {
            if (command.kind == DrawCommand::Kind::Text && command.runs && !command.runs->empty() &&
                command.runs->front().text == "Ana")
                return command.caretByte;
        }
        return -2;
    };
    EXPECT_EQ(caretOf(), 3);
    ui.Click("Widgets/Back");
    EXPECT_EQ(caretOf(), -1);
    EXPECT_FALSE(ui.Get<InputField>("Widgets/Name")->IsFocused());
}

// Answers the back key as told and writes down that it was asked.
class BackProbe : public Component, public BackReceiver {
  public:
    // The probes share one list by reference, so the order of its names is the order in which they
    // were asked.
    BackProbe(std::vector<std::string>& asked, bool takes) : asked_(asked), takes_(takes) {}
    bool OnBack() override {
        asked_.push_back(GetElement().Name());
        return takes_;
    }

  private:
    std::vector<std::string>& asked_;
    bool takes_;
};

TEST_F(InputRoutingTest, TheBackKeyAsksTheShownReceiversTopmostFirstThenTheBackHandler) {
    std::vector<std::string> asked;
    int handled = 0;
    Input().SetBackHandler([&] { ++handled; });
    Scene& scene = ui.GetScene();
    // Returns the new element so that a caller can put others below it or hide it.
    auto add = [&](const char* name, Element& parent, bool takes) -> Element& {
        Element& element = scene.CreateElement(name, parent);
        element.AddComponent<BackProbe>(asked, takes);
        return element;
    };
    Element& screen = add("Screen", scene.Root(), true);
    add("Panel", screen, false);
    Element& popup = add("Popup", scene.Root(), false);
    // It would take the key if asked, so its absence from the list shows that hidden receivers are
    // passed over.
    add("Closed", scene.Root(), true).SetActive(false);
    ui.Step();

    ui.Press(Key::Back);
    // Asking goes on while the answer is false: Popup and Panel decline, then Screen accepts and
    // the handler is left alone.
    EXPECT_EQ(asked, (Hits{"Popup", "Panel", "Screen"}))
        << "later siblings and children are drawn over what comes before them; hidden ones "
           "are not asked";
    EXPECT_EQ(handled, 0) << "the screen took it";

    asked.clear();
    // Hiding Screen hides Panel inside it too, so no receiver is left to ask.
    screen.SetActive(false);
    popup.SetActive(false);
    ui.Press(Key::Back);
    EXPECT_EQ(asked, Hits{});
    EXPECT_EQ(handled, 1) << "with no receiver to take it the back handler runs";
}

} // namespace
} // namespace partida
