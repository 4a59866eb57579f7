#include "engine/testing/SceneHarness.h"
#include "engine/ui/Label.h"

#include <gtest/gtest.h>

namespace partida {
namespace {

enum class Mode { First, Second };

// A component with a field of every kind a layout can configure.
class Probe : public Component {
  public:
    static void Describe(TypeBuilder<Probe>& type) {
        type.Field("number", &Probe::number)
            .Field("count", &Probe::count)
            .Field("flag", &Probe::flag)
            .Field("word", &Probe::word)
            .Field("tint", &Probe::tint)
            .Field("point", &Probe::point)
            .Enum("mode", &Probe::mode, {{"first", Mode::First}, {"second", Mode::Second}})
            .Field("picture", &Probe::picture)
            .Field("pictures", &Probe::pictures)
            .Field("target", &Probe::target)
            .Field("label", &Probe::label)
            .Field("labels", &Probe::labels)
            .Field("row", &Probe::row)
            .Field("calls", &Probe::calls)
            .Operation("Mark", std::function<void(Probe&, const Argument&)>(
                                   [](Probe& probe, const Argument& arg) {
                                       probe.marked = arg.AsElement();
                                   }));
    }
    float number = 0;
    int count = 0;
    bool flag = false;
    std::string word;
    Color tint;
    Vec2 point;
    Mode mode = Mode::First;
    PicturePtr picture;
    std::vector<PicturePtr> pictures;
    Ref<Element> target;
    Ref<Label> label;
    std::vector<Ref<Label>> labels;
    Ref<Element> row;
    CallList calls;
    Element* marked = nullptr;
};

class LayoutLoaderTest : public ::testing::Test {
  protected:
    LayoutLoaderTest()
        : ui(HeadlessPlatform::Options::WithResources(PARTIDA_TEST_FIXTURES "/layouts"),
             [](ComponentRegistry& registry) { registry.Add<Probe>("Probe"); }) {}
    SceneHarness ui;
};

TEST_F(LayoutLoaderTest, EveryKindOfFieldIsBoundIncludingForwardAndIncludedReferences) {
    ASSERT_NE(ui.Load("Fields"), nullptr);
    EXPECT_EQ(ui.Log().ProblemCount(), 0) << ui.Log().Texts().front();
    const Probe& p = *ui.Get<Probe>("Root");
    EXPECT_EQ(p.number, 2.5f);
    EXPECT_EQ(p.count, 3);
    EXPECT_TRUE(p.flag);
    EXPECT_EQ(p.word, "hola");
    EXPECT_EQ(p.tint, (Color{1, 0, 0, 128.0f / 255.0f}));
    EXPECT_EQ(p.point, (Vec2{1, 2}));
    EXPECT_EQ(p.mode, Mode::Second);
    ASSERT_NE(p.picture, nullptr);
    EXPECT_EQ(p.picture->Name(), "p1");
    ASSERT_EQ(p.pictures.size(), 2u);
    EXPECT_EQ(p.target.Get(), ui.Find("Root/Later")) << "a reference to an element built after it";
    EXPECT_EQ(p.label.Get(), ui.Get<Label>("Root/Later"));
    ASSERT_EQ(p.labels.size(), 2u);
    EXPECT_EQ(p.labels[1].Get(), ui.Get<Label>("Root/Nested/Deep"));
    EXPECT_EQ(ui.Get<Probe>("Root/Nested/Deep")->target.Get(), ui.Find("Root/Nested/Deep"))
        << "an included file's \"/\" is its own root";
    EXPECT_EQ(ui.Find("Root/Nested")->Transform().anchoredPosition, (Vec2{5, 6}))
        << "the include's rect is overridden";
    EXPECT_EQ(ui.Find("Root/Nested")->Transform().sizeDelta, (Vec2{10, 10})) << "and the rest kept";

    ASSERT_NE(p.row.Get(), nullptr);
    EXPECT_EQ(p.row->Parent(), nullptr) << "a template file stays out of the tree";
    Element& copy = ui.GetScene().Instantiate(*p.row, *ui.Find("Root"));
    EXPECT_EQ(ui.TextOf("Root/Row"), "row");
    EXPECT_EQ(&copy, ui.Find("Root/Row"));

    p.calls.Invoke();
    EXPECT_EQ(p.marked, ui.Find("Root/Later"));
}

TEST_F(LayoutLoaderTest, ProblemsAreReportedWithTheirPlaceAndTheRestLoads) {
    ASSERT_NE(ui.Load("Broken"), nullptr);
    const std::vector<std::string> expected = {
        "Layout Broken, Root: unknown key \"oops\"",
        "Layout Broken, Root: rect.size expects [x, y]",
        "Layout Broken, Root: unknown component type \"Nope\"",
        "Layout Broken, Root: Probe.count expects a whole number",
        "Layout Broken, Root: Probe.nothere is not a field of Probe",
        "Layout Broken, Root: Probe.target names Missing, which does not exist",
        "Layout Broken, Root: Probe.mode expects one of its named values",
        "Layout Broken, Root: Probe.picture names the picture Pictures/none, which does not exist",
    };
    for (const std::string& line : expected)
        EXPECT_TRUE(ui.Log().Contains(line)) << line;
    EXPECT_EQ(ui.Log().ProblemCount(), static_cast<int>(expected.size()));
    EXPECT_EQ(ui.TextOf("Root/Fine"), "still here");
}

TEST_F(LayoutLoaderTest, UnreadableFilesLoadNothing) {
    EXPECT_EQ(ui.Load("Nowhere"), nullptr);
    EXPECT_EQ(ui.Load("NotJson"), nullptr);
    EXPECT_TRUE(ui.Log().Contains("Layout Nowhere not found"));
    EXPECT_TRUE(ui.Log().Contains("Layout NotJson is not a JSON object"));
    EXPECT_EQ(ui.GetScene().Root().ChildCount(), 0u);
}

} // namespace
} // namespace partida
