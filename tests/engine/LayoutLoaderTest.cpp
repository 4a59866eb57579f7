/*
 * Checks how JSON layout files become elements and components, and what the log says when a file
 * is wrong. The first tests load fixture files into a Probe with many kinds of field. The later
 * ones write their own files into a temporary folder, load them through a fresh harness and
 * compare the whole log. The rule behind most of them is that a mistake costs one line naming its
 * place, while the rest of the layout still loads.
 */
#include "engine/testing/SceneHarness.h"
#include "engine/ui/Label.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace partida {
namespace {

enum class Mode { First, Second };

// A component with a field of every kind a layout can configure.
class Probe : public Component {
  public:
    // Ties each key of the layout to a member, whose type decides how the value is read and
    // checked. Enum needs the accepted names spelled out, and Operation adds a call that a
    // CallList can name.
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
    // Stays null until Mark runs, so the test can tell whether the call came through with its
    // element.
    Element* marked = nullptr;
};

class LayoutLoaderTest : public ::testing::Test {
  protected:
    // The extra component type has to be registered before a layout that names Probe is loaded.
    LayoutLoaderTest()
        : ui(HeadlessPlatform::Options::WithResources(PARTIDA_TEST_FIXTURES "/layouts"),
             [](ComponentRegistry& registry) { registry.Add<Probe>("Probe"); }) {}
    SceneHarness ui;
};

TEST_F(LayoutLoaderTest, EveryKindOfFieldIsBoundIncludingForwardAndIncludedReferences) {
    ASSERT_NE(ui.Load("Fields"), nullptr);
    // The message after << is evaluated only if the check fails, so front() is not called on an
    // empty log.
    EXPECT_EQ(ui.Log().ProblemCount(), 0) << ui.Log().Texts().front();
    const Probe& p = *ui.Get<Probe>("Root");
    EXPECT_EQ(p.number, 2.5f);
    EXPECT_EQ(p.count, 3);
    EXPECT_TRUE(p.flag);
    EXPECT_EQ(p.word, "hola");
    // The alpha is one byte of 255, so 128 comes out slightly above a half.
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
    // The copy goes under Root and can then be found by path, unlike the template it was made
    // from.
    Element& copy = ui.GetScene().Instantiate(*p.row, *ui.Find("Root"));
    EXPECT_EQ(ui.TextOf("Root/Row"), "row");
    EXPECT_EQ(&copy, ui.Find("Root/Row"));

    // Runs the calls read from the layout; their element argument must have been resolved to
    // Root/Later by now.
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
    // Together with the loop this makes the list exact: each expected line is there and no other
    // problem is.
    EXPECT_EQ(ui.Log().ProblemCount(), static_cast<int>(expected.size()));
    // An element next to all these mistakes is still built with its text.
    EXPECT_EQ(ui.TextOf("Root/Fine"), "still here");
}

TEST_F(LayoutLoaderTest, UnreadableFilesLoadNothing) {
    EXPECT_EQ(ui.Load("Nowhere"), nullptr);
    EXPECT_EQ(ui.Load("NotJson"), nullptr);
    EXPECT_TRUE(ui.Log().Contains("Layout Nowhere not found"));
    EXPECT_TRUE(ui.Log().Contains("Layout NotJson is not a JSON object"));
    // A failed load must not leave a partly built element behind.
    EXPECT_EQ(ui.GetScene().Root().ChildCount(), 0u);
}

// A content folder of its own for layouts written by the test, removed afterwards.
class LayoutFiles {
  public:
    LayoutFiles()
        : root_(std::filesystem::temp_directory_path() /
                ("partida-layouts-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        // Clears what an earlier run with the same process id may have left. The folder itself is
        // made by the first Write.
        std::filesystem::remove_all(root_);
    }
    ~LayoutFiles() { std::filesystem::remove_all(root_); }
    const std::filesystem::path& Root() const { return root_; }
    // The path is given without ".json" and may contain folders, which are created as needed.
    void Write(const std::string& path, const std::string& text) const {
        const auto file = root_ / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream is closed at the end of the statement, so the file is complete when
        // the loader opens it.
        std::ofstream(file) << text;
    }

  private:
    std::filesystem::path root_;
};

// "{\"root\": {\"name\": \"NAME\", \"children\": [{\"include\": \"FILE\"}, ...]}}"
std::string Including(const std::string& name, const std::vector<std::string>& files) {
    // An empty list of files gives an empty "children" list. The names go in unescaped, so they
    // must not contain quotes or backslashes.
    std::string children;
    for (const std::string& file : files)
        children += (children.empty() ? "" : ", ") + std::string("{\"include\": \"") + file + "\"}";
    return "{\"root\": {\"name\": \"" + name + "\", \"children\": [" + children + "]}}";
}

// A sound element put next to a bad value; finding its text afterwards shows that loading went on.
const std::string kKept = R"({"name": "Kept", "components": [{"type": "Label", "text": "kept"}]})";

struct BadValueCase {
    const char* what;
    std::string root; // the members of the file's root element, beside "name": "Root"
    std::string error;
};

TEST(LayoutLoaderValues, AValueOfTheWrongTypeIsOneLineAndTheRestLoads) {
    // The error begins with the place of the mistake. An element whose own name is the bad value
    // appears there as "Element", and a list entry is given by its index, as in components[0]. A
    // bad include leaves its element in place under the name given beside it.
    const std::vector<BadValueCase> cases = {
        {"a name", R"("children": [{"name": 5, "children": [)" + kKept + "]}]",
         "Layout T, Root/Element: \"name\" is a text"},
        {"a component type", R"("components": [{"type": 3}], "children": [)" + kKept + "]",
         "Layout T, Root: components[0] has no \"type\" text; it is left out"},
        {"a component", R"("components": ["Label"], "children": [)" + kKept + "]",
         "Layout T, Root: components[0] has no \"type\" text; it is left out"},
        {"the components", R"("components": {"type": "Label"}, "children": [)" + kKept + "]",
         "Layout T, Root: \"components\" is a list"},
        {"the children",
         R"("components": [{"type": "Label", "text": "kept"}], "children": {"name": "No"})",
         "Layout T, Root: \"children\" is a list"},
        {"a child", R"("children": [3, )" + kKept + "]",
         "Layout T, Root: children[0] is not an object; it is left out"},
        {"an include", R"("children": [{"include": 7, "name": "Kept"}, )" + kKept + "]",
         "Layout T, Root/Kept: \"include\" is a text"},
        {"the active flag", R"("active": 1, "children": [)" + kKept + "]",
         "Layout T, Root: \"active\" is true or false"},
        {"a call's target",
         R"("children": [{"name": "Kept", "components": [{"type": "Label", "text": "kept"},
             {"type": "Button", "onClick": [{"target": 5, "call": "Click"}]}]}])",
         "Layout T, Root/Kept: Button.onClick has a call left out: \"target\" is a text"},
        {"a call's component",
         R"("children": [{"name": "Kept", "components": [{"type": "Label", "text": "kept"},
             {"type": "Button", "onClick": [{"call": "Click", "component": ["Button"]}]}]}])",
         "Layout T, Root/Kept: Button.onClick has a call left out: \"component\" is a text"},
    };
    for (const BadValueCase& c : cases) {
        SCOPED_TRACE(c.what);
        LayoutFiles files;
        files.Write("T", R"({"root": {"name": "Root", )" + c.root + "}}");
        // Declared after the files, so the harness is gone before their folder is removed.
        SceneHarness ui(HeadlessPlatform::Options::WithResources(files.Root()));
        ASSERT_NE(ui.Load("T"), nullptr);
        // Compares the whole log, so a second line caused by the same mistake would fail too.
        EXPECT_EQ(ui.Log().Texts(), std::vector<std::string>{c.error});
        // Searched with its quotes, as the dump writes texts, so that the element name "Kept"
        // cannot be taken for it.
        EXPECT_NE(ui.Dump().find("\"kept\""), std::string::npos) << ui.Dump();
    }
}

TEST(LayoutLoaderValues, FileMembersOfTheWrongTypeAreReported) {
    LayoutFiles files;
    files.Write("T", R"({"root": {"name": "Root", "children": [)" + kKept +
                         R"(]}, "clips": ["Spin"], "clipFiles": "Clips"})");
    // Both mistakes stand beside "root" and not inside it, so the log lines name the file without
    // an element path.
    SceneHarness ui(HeadlessPlatform::Options::WithResources(files.Root()));
    ASSERT_NE(ui.Load("T"), nullptr);
    EXPECT_EQ(ui.Log().Texts(), (std::vector<std::string>{"Layout T: \"clips\" is an object",
                                                          "Layout T: \"clipFiles\" is a list"}));
    EXPECT_EQ(ui.TextOf("Root/Kept"), "kept");
}

struct IncludeBoundCase {
    const char* what;
    std::vector<std::pair<std::string, std::string>> files; // the first is loaded
    std::string error;
    // An include that is refused still leaves an empty element in place, and that is counted as
    // well.
    int built; // elements built under the loaded root
};

// Counts children and everything below them, but not the element it is given.
int CountBelow(const Element& element) {
    int count = 0;
    for (std::size_t i = 0; i < element.ChildCount(); ++i)
        count += 1 + CountBelow(element.Child(i));
    return count;
}

TEST(LayoutLoaderValues, IncludesStopAtTheFirstBoundWithOneLine) {
    // D0 includes D1 and so on to D11, which names a D12 that is not written. The depth bound
    // stops the chain before that, so no line about a file not found may appear.
    std::vector<std::pair<std::string, std::string>> chain;
    for (int i = 0; i < 12; ++i)
        chain.emplace_back("D" + std::to_string(i), Including("D", {"D" + std::to_string(i + 1)}));
    const std::vector<std::string> sixteenB(16, "B");
    const std::vector<std::string> sixteenC(16, "C");
    // In the chain, D1 to D8 are built and the refused include in D8 leaves one more element, 8 +
    // 1 = 9. In the last case the sixteen B and the C of fifteen of them use up 16 + 15 * 16 = 256
    // includes. Those of the last B are refused, but their elements still bring the count to 272.
    const std::vector<IncludeBoundCase> cases = {
        {"a file three times inside itself",
         {{"Self", Including("Self", {"Self", "Self", "Self"})}},
         "Layout Self, Self/Element: includes Self inside itself; no more includes are built",
         3},
        {"a file inside itself through another",
         {{"A", Including("A", {"B"})}, {"B", Including("B", {"A"})}},
         "Layout B, B/Element: includes A inside itself; no more includes are built",
         2},
        {"a chain of twelve files", chain,
         "Layout D8, D/Element: includes nest more than 8 files deep; no more includes are built",
         9},
        {"sixteen of sixteen",
         {{"A", Including("A", sixteenB)},
          {"B", Including("B", sixteenC)},
          {"C", Including("C", {})}},
         "Layout B, B/Element: has more than 256 includes in one load; no more includes are built",
         16 + 16 * 16},
    };
    for (const IncludeBoundCase& c : cases) {
        SCOPED_TRACE(c.what);
        LayoutFiles files;
        for (const auto& [path, text] : c.files)
            files.Write(path, text);
        SceneHarness ui(HeadlessPlatform::Options::WithResources(files.Root()));
        const Element* root = ui.Load(c.files.front().first);
        ASSERT_NE(root, nullptr);
        // One line only, even where several includes are refused, as with the three in Self.
        EXPECT_EQ(ui.Log().Texts(), std::vector<std::string>{c.error});
        EXPECT_EQ(CountBelow(*root), c.built);
    }
}

TEST(LayoutLoaderValues, ATemplateThatNamesItselfIsRefused) {
    LayoutFiles files;
    // "@T" asks for file T as a template while that same file is being loaded, which would
    // otherwise go on without end.
    files.Write("T", R"({"root": {"name": "T", "components": [{"type": "Probe", "row": "@T"}]}})");
    SceneHarness ui(HeadlessPlatform::Options::WithResources(files.Root()),
                    [](ComponentRegistry& registry) { registry.Add<Probe>("Probe"); });
    ASSERT_NE(ui.Load("T"), nullptr);
    // Two lines for two places: the template that was refused, then the field that is left without
    // it.
    EXPECT_EQ(ui.Log().Texts(),
              (std::vector<std::string>{"Template T is named by itself while it loads",
                                        "Layout T, T: Probe.row names @T, which does not exist"}));
    // The field must agree with what the scene itself gives for template T after the load.
    EXPECT_EQ(ui.Get<Probe>("T")->row.Get(), ui.GetScene().Template("T"));
}

} // namespace
} // namespace partida
