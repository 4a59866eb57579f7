#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace partida {

class Scene;
class SceneDriver;

// Runs a UI automation script against a scene, one command a line ("#" starts a comment):
//   load LAYOUT           loads a layout file under the scene's root
//   wait S                runs frames of 1/60 s for S simulated seconds
//   click PATH            presses and releases at the element's centre
//   drag PATH DX DY       drags from the element's centre by DX, DY canvas units, then rests
//   fling PATH DX DY      the same, lifting the finger while it moves: a list flings on
//   type PATH TEXT        clicks the element (an input field takes the focus) and types TEXT
//   key NAME              enter, backspace, delete, left, right, home, end or back
//   expect-text PATH TEXT fails unless the element's label or field shows exactly TEXT
//   expect-shown PATH     fails unless the element is shown (expect-hidden: unless it is not)
//   dump                  prints the shown tree: paths, component types, texts, rectangles
//   repeat N [until-shown PATH | until-text PATH TEXT] ... end
//                         runs the lines up to "end" N times; with until-shown, stops as soon
//                         as PATH is shown (checked before every line) and fails if it never
//                         is; until-text waits the same way for PATH shown holding exactly TEXT
// PATH and TEXT may be written in double quotes (with \" inside); an unquoted TEXT is the rest
// of the line. The run stops at the first line that fails.
class ScriptRunner {
  public:
    // A further command: its words after the name; false with `error` set when it fails.
    using Command = std::function<bool(const std::vector<std::string>& args, std::string& error)>;

    ScriptRunner(Scene& scene, SceneDriver& driver, std::ostream& out);

    // Adds or replaces a command (the desktop backend adds "snapshot OUT.png").
    void AddCommand(std::string name, Command command);

    // The exit code: 0 when every line ran, 1 at the first failure (reported on `errors` as
    // "FILE:LINE: LINE TEXT: REASON"), 2 when the file cannot be read.
    int Run(const std::filesystem::path& file, std::ostream& errors);
    int RunText(std::string_view script, std::string_view name, std::ostream& errors);

  private:
    struct Line {
        int number = 0;
        std::string_view text;
    };
    struct Failure {
        int number = 0;
        std::string_view text;
        std::string reason;
    };

    // What ends a repeat early: `path` shown and, with `text`, showing exactly that text.
    struct Until {
        std::string path;
        std::optional<std::string> text;
    };

    // Runs `lines` in order; with `until` set, stops early once it holds.
    bool RunBlock(std::span<const Line> lines, const Until& until, Failure& failure);
    bool RunRepeat(std::span<const Line> lines, std::size_t& at, Failure& failure);
    bool RunLine(std::string_view line, std::string& error);
    bool IsShown(std::string_view path) const;
    // False for an empty `until`.
    bool Holds(const Until& until) const;

    Scene& scene_;
    SceneDriver& driver_;
    std::ostream& out_;
    std::map<std::string, Command, std::less<>> extra_;
};

} // namespace partida
