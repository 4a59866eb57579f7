/*
 * Loads layout fixtures and checks in which order components are created, enabled, given frames,
 * disabled and destroyed. The two test components write their steps to a journal owned by the
 * running test, which Take empties between actions so that an expectation covers the steps since
 * the last call. Frames pass only through ui.Step, which separates what happens at once from what
 * waits for a frame. Later tests cover tasks, template copies, references and elements destroyed
 * from inside their own callbacks.
 */
#include "engine/scene/Ref.h"
#include "engine/testing/SceneHarness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace partida {
namespace {

// The registry builds the components from a layout, so a test cannot hand them its vector and sets
// this pointer instead. While it is null, steps are dropped.
std::vector<std::string>* journal = nullptr;

// Writes every step it receives, with its tag, to the test's journal.
class Recorder : public Component {
  public:
    // The layout fills the fields listed here and Instantiate carries them over to a copy; the
    // tests depend on both.
    static void Describe(TypeBuilder<Recorder>& type) {
        type.Field("tag", &Recorder::tag)
            .Field("link", &Recorder::link)
            .Field("outside", &Recorder::outside);
    }
    std::string tag;
    Ref<Element> link;
    Ref<Element> outside;
    int ticks = 0;

    // Each call starts a further loop, so calling this twice while the element is shown would
    // count two ticks a frame.
    void StartTicking() { StartTask(Tick()); }

  protected:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnFirstFrame() override { Note("first"); }
    void OnFrame(float) override { Note("frame"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

  private:
    void Note(const char* step) {
        if (journal) journal->push_back(std::string(step) + ":" + tag);
    }
    Task Tick() {
        for (;;) {
            // Waiting comes before counting, so ticks equals the frames stepped since the start:
            // none right after StartTicking, 3 after Step(3).
            co_await Task::NextFrame();
            ++ticks;
        }
    }
};

// Removes its own element in its creation step, as a second instance of a singleton does.
class SelfDestroyer : public Component {
  protected:
    // The entry is written by hand before the element goes. Despite its prefix it does not come
    // from an OnDestroy step.
    void OnCreate() override {
        if (journal) journal->push_back("destroy:selfish");
        GetElement().Destroy();
    }
};

class SceneLifecycleTest : public ::testing::Test {
  protected:
    // Both types are registered while the harness is built, before any Load meets their names in a
    // layout. The journal is connected after that, in the constructor's body.
    SceneLifecycleTest()
        : ui(HeadlessPlatform::Options::WithResources(PARTIDA_TEST_FIXTURES "/layouts"),
             [](ComponentRegistry& registry) {
                 registry.Add<Recorder>("Recorder");
                 registry.Add<SelfDestroyer>("SelfDestroyer");
             }) {
        journal = &steps;
    }
    // This body runs before the members are destroyed, so steps caused by tearing down the scene
    // are not recorded.
    ~SceneLifecycleTest() override { journal = nullptr; }

    std::vector<std::string> Take() { return std::exchange(steps, {}); }

    // Declared before ui and therefore destroyed after it, so the vector outlives the components
    // that write to it.
    std::vector<std::string> steps;
    SceneHarness ui;
};

using Steps = std::vector<std::string>;

TEST_F(SceneLifecycleTest, SceneLoadRunsEveryCreationStepBeforeAnyFirstFrame) {
    ASSERT_NE(ui.Load("Lifecycle"), nullptr);
    // A component is created and enabled before the next one is created; it is not all creations
    // first, then all enablings. The hidden parts of the layout write nothing yet.
    EXPECT_EQ(Take(), (Steps{"create:screen", "enable:screen", "create:title", "enable:title"}));
    ui.Step();
    // All first-frame steps come before the ordinary frame steps, even within the same frame.
    EXPECT_EQ(Take(), (Steps{"first:screen", "first:title", "frame:screen", "frame:title"}));
    ui.Step();
    EXPECT_EQ(Take(), (Steps{"frame:screen", "frame:title"}));
    EXPECT_EQ(ui.Log().ProblemCount(), 0);
}

TEST_F(SceneLifecycleTest, ShowingHidingAndDestroyingFollowTheOrder) {
    ui.Load("Lifecycle");
    ui.Step();
    Take();
    Element& hidden = *ui.Find("Screen/Hidden");

    struct Case {
        const char* what;
        std::function<void()> act;
        Steps expected;
    };
    // The cases tell one continuous story: each starts from the state the one before left, so they
    // cannot be reordered or run alone. The last use of the hidden reference is the call that
    // destroys its element.
    const std::vector<Case> cases = {
        {"first show creates, then enables; its first frame waits for the next frame",
         [&] { hidden.SetActive(true); },
         {"create:hidden", "enable:hidden", "create:inner", "enable:inner"}},
        {"the next frame",
         [&] { ui.Step(); },
         {"first:hidden", "first:inner", "frame:screen", "frame:title", "frame:hidden",
          "frame:inner"}},
        {"hiding disables the subtree",
         [&] { hidden.SetActive(false); },
         {"disable:hidden", "disable:inner"}},
        {"showing again only enables",
         [&] { hidden.SetActive(true); },
         {"enable:hidden", "enable:inner"}},
        {"destroying disables, then destroys",
         [&] { hidden.Destroy(); },
         {"disable:hidden", "disable:inner", "destroy:hidden", "destroy:inner"}},
        {"a destroyed subtree runs nothing", [&] { ui.Step(); }, {"frame:screen", "frame:title"}},
    };
    for (const Case& c : cases) {
        c.act();
        EXPECT_EQ(Take(), c.expected) << c.what;
    }
    EXPECT_EQ(ui.Find("Screen/Hidden"), nullptr);
}

TEST_F(SceneLifecycleTest, ATemplateCopyIsCreatedWhenFirstShown) {
    ui.Load("Lifecycle");
    ui.Step();
    Take();
    Element& copy =
        ui.GetScene().Instantiate(*ui.Find("Screen/RowTemplate"), *ui.Find("Screen/List"));
    EXPECT_TRUE(Take().empty()) << "an inactive copy runs nothing";
    copy.SetActive(true);
    EXPECT_EQ(Take(), (Steps{"create:row", "enable:row"}));
    ui.Step();
    // The row's first-frame step precedes the frame steps of older components, although its own
    // frame step comes last.
    EXPECT_EQ(Take(), (Steps{"first:row", "frame:screen", "frame:title", "frame:row"}));
}

TEST_F(SceneLifecycleTest, HidingStopsTasksForGood) {
    ui.Load("Lifecycle");
    ui.Step();
    auto* title = ui.Get<Recorder>("Screen/Title");
    title->StartTicking();
    ui.Step(3);
    EXPECT_EQ(title->ticks, 3);
    title->GetElement().SetActive(false);
    ui.Step(3);
    title->GetElement().SetActive(true);
    ui.Step(3);
    // A task that was only paused would have reached 6 after the three shown frames, and one that
    // ran on while hidden would have reached 9.
    EXPECT_EQ(title->ticks, 3) << "the task does not come back when the element is shown again";
    title->StartTicking();
    ui.Step(2);
    EXPECT_EQ(title->ticks, 5) << "a task started after showing again runs";
}

TEST_F(SceneLifecycleTest, ACopyIsIndependentAndItsReferencesPointInsideIt) {
    ui.Load("Lifecycle");
    Element& original = *ui.Find("Screen/RowTemplate");
    Element& copy = ui.GetScene().Instantiate(original, *ui.Find("Screen/List"));

    auto* copied = copy.GetComponent<Recorder>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->tag, "row");
    // In the original, this reference points to the original's own label. The copy must point to
    // its own label instead, or changing one row would change the other.
    EXPECT_EQ(copied->link.Get(), copy.FindChild("Label")) << "an inner reference follows the copy";
    EXPECT_EQ(copied->outside.Get(), ui.Find("Screen/Title")) << "an outer reference stays";

    copy.FindChild("Label")->GetComponent<Label>()->SetText("changed");
    copied->tag = "copy";
    EXPECT_EQ(ui.TextOf("Screen/RowTemplate/Label"), "row");
    EXPECT_EQ(original.GetComponent<Recorder>()->tag, "row");
    // The copy keeps the name RowTemplate, so only the parent in the path tells it from the
    // original.
    EXPECT_EQ(ui.TextOf("Screen/List/RowTemplate/Label"), "changed");
}

TEST_F(SceneLifecycleTest, AReferenceReadsEmptyOnceItsElementIsDestroyed) {
    ui.Load("Lifecycle");
    Ref<Label> label(ui.Get<Label>("Screen/RowTemplate/Label"));
    Ref<Element> title(ui.Find("Screen/Title"));
    ui.Find("Screen/RowTemplate")->Destroy();
    // The reference reads empty as soon as Destroy returns, and still does after the next frame.
    EXPECT_FALSE(label);
    EXPECT_TRUE(title);
    ui.Step();
    EXPECT_EQ(label.Get(), nullptr);
}

TEST_F(SceneLifecycleTest, AHandlerMayDestroyItsOwnElement) {
    ui.Load("Lifecycle");
    Element& screen = *ui.Find("Screen");
    Element& buttonElement = ui.GetScene().CreateElement("Close", screen);
    buttonElement.AddComponent<Image>();
    auto& button = buttonElement.AddComponent<Button>();
    int clicks = 0;
    button.AddListener([&] {
        // The counter is raised through this handler's captures after the element is destroyed, so
        // the handler itself must stay alive until it returns, as must the list that holds the
        // second one.
        buttonElement.Destroy();
        ++clicks;
    });
    button.AddListener([&] { ++clicks; });
    ui.Step();
    ASSERT_TRUE(ui.Click("Screen/Close"));
    EXPECT_EQ(clicks, 2) << "the handlers after the destroying one still run";
    EXPECT_EQ(ui.Find("Screen/Close"), nullptr);
    ui.Step();
    EXPECT_EQ(ui.Log().ProblemCount(), 0);
}

TEST_F(SceneLifecycleTest, ACreationStepMayDestroyItsOwnElement) {
    ui.Load("Lifecycle");
    Element& screen = *ui.Find("Screen");
    ui.GetScene().Instantiate(*ui.Find("Screen/Selfish"), screen).SetActive(true);
    // The steps of loading are still in the journal, because nothing took them before the copy was
    // shown.
    EXPECT_EQ(Take(), (Steps{"create:screen", "enable:screen", "create:title", "enable:title",
                             "destroy:selfish"}))
        << "the component after it on the same element never starts";
    ui.Step(2);
    // The five are Title, Hidden, RowTemplate, List and the inactive Selfish template; a copy that
    // had stayed would make six.
    EXPECT_EQ(screen.ChildCount(), 5u);
}

} // namespace
} // namespace partida
