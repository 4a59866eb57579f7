/*
 * Reads a UI script and carries it out line by line, stopping at the first failure. Run loads the
 * file and RunText cuts it into numbered lines, dropping blanks and comments. RunBlock then goes
 * through the lines, giving each plain command to RunLine and each repeat to RunRepeat, which
 * calls RunBlock again for its body, so repeats can nest. Failures travel back up as false plus a
 * reason, and RunText prints them with the line's number. Lines and failures hold views into the
 * script's text, which must therefore live until the run is over.
 */
#include "app/ScriptRunner.h"

#include "engine/core/FloatText.h"
#include "engine/scene/Scene.h"
#include "engine/testing/SceneDriver.h"

#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>

namespace partida {

namespace {

// Reads the next word of `rest` (quoted or not) and advances past it.
std::optional<std::string> NextWord(std::string_view& rest) {
    // Skips leading blanks. Nothing after them means there is no word, which is not the same as
    // "", a quoted word that is empty.
    while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t'))
        rest.remove_prefix(1);
    if (rest.empty()) return std::nullopt;
    std::string word;
    if (rest.front() == '"') {
        rest.remove_prefix(1);
        while (!rest.empty() && rest.front() != '"') {
            if (rest.front() == '\\' && rest.size() > 1) rest.remove_prefix(1);
            word += rest.front();
            rest.remove_prefix(1);
        }
        if (rest.empty()) return std::nullopt; // no closing quote
        rest.remove_prefix(1);
        return word;
    }
    while (!rest.empty() && rest.front() != ' ' && rest.front() != '\t') {
        word += rest.front();
        rest.remove_prefix(1);
    }
    return word;
}

// The rest of the line as one text: quoted, or as written without the surrounding blanks.
std::optional<std::string> RestText(std::string_view rest) {
    while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t'))
        rest.remove_prefix(1);
    while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t' || rest.back() == '\r'))
        rest.remove_suffix(1);
    // Text that opens with a quote must be one quoted word and nothing more: "a" b gives nullopt,
    // and so does a missing closing quote. Unquoted text keeps its inner blanks, and an empty rest
    // gives an empty text, not nullopt.
    if (!rest.empty() && rest.front() == '"') {
        std::string_view quoted = rest;
        auto word = NextWord(quoted);
        if (word && quoted.find_first_not_of(" \t") == std::string_view::npos) return word;
        return std::nullopt;
    }
    return std::string(rest);
}

std::optional<double> Number(const std::string& text) {
    return FloatText::ParseDouble(text);
}

std::optional<Key> KeyNamed(std::string_view name) {
    if (name == "enter") return Key::Enter;
    if (name == "backspace") return Key::Backspace;
    if (name == "delete") return Key::Delete;
    if (name == "left") return Key::Left;
    if (name == "right") return Key::Right;
    if (name == "home") return Key::Home;
    if (name == "end") return Key::End;
    if (name == "back") return Key::Back;
    return std::nullopt;
}

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

} // namespace

ScriptRunner::ScriptRunner(Scene& scene, SceneDriver& driver, std::ostream& out)
    : scene_(scene), driver_(driver), out_(out) {}

void ScriptRunner::AddCommand(std::string name, Command command) {
    // Adding a name a second time replaces the earlier command.
    extra_.insert_or_assign(std::move(name), std::move(command));
}

int ScriptRunner::Run(const std::filesystem::path& file, std::ostream& errors) {
    // Binary mode leaves line endings as they are in the file; RunText removes the "\r" itself.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        errors << file.string() << ": cannot read the script\n";
        return 2;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // The temporary string lives until RunText returns, which covers the views taken from it.
    return RunText(text.str(), file.string(), errors);
}

int ScriptRunner::RunText(std::string_view script, std::string_view name, std::ostream& errors) {
    std::vector<Line> lines;
    int number = 0;
    while (!script.empty()) {
        const std::size_t end = script.find('\n');
        std::string_view line = script.substr(0, end);
        script = end == std::string_view::npos ? std::string_view() : script.substr(end + 1);
        // Counted before blank lines and comments are skipped, so the reported number matches the
        // line in the file.
        ++number;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const std::size_t first = line.find_first_not_of(" \t");
        if (first == std::string_view::npos || line[first] == '#') continue;
        lines.push_back({number, line.substr(first)});
    }
    Failure failure;
    if (RunBlock(lines, Until{}, failure)) return 0;
    errors << name << ":" << failure.number << ": " << failure.text << ": " << failure.reason
           << "\n";
    return 1;
}

// Returns true both when the lines have run out and when the condition stopped them early;
// RunRepeat asks Holds again to tell the two apart. The condition belongs to this block alone:
// while an inner repeat runs, the outer condition is not checked until that repeat is done.
bool ScriptRunner::RunBlock(std::span<const Line> lines, const Until& until, Failure& failure) {
    for (std::size_t at = 0; at < lines.size(); ++at) {
        if (Holds(until)) return true;
        const Line& line = lines[at];
        std::string_view rest = line.text;
        const auto command = NextWord(rest);
        // A line with an unclosed quote has no first word, matches neither test here and goes on
        // to RunLine, which reports it.
        if (command == "repeat") {
            if (!RunRepeat(lines, at, failure)) return false;
            continue;
        }
        // RunRepeat leaves the index on its matching "end" and the loop steps past it, so an "end"
        // met here has no repeat before it.
        if (command == "end") {
            failure = {line.number, line.text, "has no repeat to end"};
            return false;
        }
        std::string reason;
        if (RunLine(line.text, reason)) continue;
        failure = {line.number, line.text, std::move(reason)};
        return false;
    }
    return true;
}

// `at` is the repeat line; on success it is left on the matching "end".
bool ScriptRunner::RunRepeat(std::span<const Line> lines, std::size_t& at, Failure& failure) {
    const Line& header = lines[at];
    auto fail = [&](std::string reason) {
        failure = {header.number, header.text, std::move(reason)};
        return false;
    };
    std::string_view rest = header.text;
    NextWord(rest);
    const auto count = NextWord(rest);
    const auto rounds = count ? Number(*count) : std::nullopt;
    // Casting to int and back shows up a fraction: 2.5 becomes 2, which differs, while 3 stays 3.
    // Zero rounds are refused as well.
    if (!rounds || *rounds < 1.0 || *rounds != static_cast<double>(static_cast<int>(*rounds)))
        return fail("needs a whole number of rounds");
    Until until;
    if (const auto condition = NextWord(rest)) {
        const bool shown = *condition == "until-shown";
        // An unknown condition word leaves path empty, and so ends in the usage message below,
        // like a missing path.
        const auto path = shown || *condition == "until-text" ? NextWord(rest) : std::nullopt;
        if (path && !shown) until.text = RestText(rest);
        // After until-shown PATH nothing more may follow, while until-text needs a text that is
        // not empty.
        const bool complete = shown ? !NextWord(rest) : until.text && !until.text->empty();
        if (!path || !complete)
            return fail("reads repeat N [until-shown PATH | until-text PATH TEXT]");
        until.path = *path;
    }
    std::size_t end = at + 1;
    // Counts nesting to find this repeat's own "end". For the lines repeat, click, end, end after
    // the header, depth goes 2, 2, 1, 0, and the search stops at the last one.
    for (int depth = 1; end < lines.size(); ++end) {
        std::string_view words = lines[end].text;
        const auto command = NextWord(words);
        if (command == "repeat") ++depth;
        if (command == "end" && --depth == 0) break;
    }
    if (end == lines.size()) return fail("has no end");
    const std::span<const Line> body = lines.subspan(at + 1, end - at - 1);
    // Set before any round runs, so each successful return below leaves the caller on the "end".
    // The header reference still names the repeat line for error messages.
    at = end;
    for (int round = 0; round < static_cast<int>(*rounds); ++round) {
        // RunBlock may have stopped early in the round before; this check then ends the remaining
        // rounds too. It also means that no line runs if the condition holds from the start.
        if (Holds(until)) return true;
        if (!RunBlock(body, until, failure)) return false;
    }
    // A repeat without a condition has an empty path and succeeds here. With one, this last look
    // is needed because the final line of the last round may be what fulfilled it.
    if (until.path.empty() || Holds(until)) return true;
    if (until.text) {
        return fail(until.path + " did not show " + Quoted(*until.text) + " after " + *count +
                    " rounds");
    }
    return fail(until.path + " not shown after " + *count + " rounds");
}

// An element that is hidden does not count, even if its text matches.
bool ScriptRunner::Holds(const Until& until) const {
    if (until.path.empty() || !IsShown(until.path)) return false;
    return !until.text || driver_.TextOf(until.path) == until.text;
}

bool ScriptRunner::IsShown(std::string_view path) const {
    const Element* element = driver_.Find(path);
    return element && element->ActiveInHierarchy();
}

bool ScriptRunner::RunLine(std::string_view line, std::string& error) {
    std::string_view rest = line;
    const auto name = NextWord(rest);
    if (!name) {
        error = "has an unclosed quote";
        return false;
    }
    const std::string& command = *name;
    // Takes the next word or sets the error, so a caller that gets nothing can simply return
    // false.
    auto word = [&](const char* what) -> std::optional<std::string> {
        auto found = NextWord(rest);
        if (!found) error = std::string("needs ") + what;
        return found;
    };
    auto fail = [&](std::string message) {
        error = std::move(message);
        return false;
    };
    // Passes a driver call's result on and, if it failed, takes over the driver's own message as
    // the reason.
    auto driven = [&](bool ok) { return ok || fail(driver_.LastError()); };

    if (command == "wait") {
        const auto seconds = word("a number of seconds");
        if (!seconds) return false;
        const auto value = Number(*seconds);
        if (!value || *value < 0.0) return fail("needs a number of seconds");
        driver_.StepSeconds(*value);
        return true;
    }
    if (command == "load") {
        const auto path = word("a layout path");
        if (!path) return false;
        return scene_.LoadLayout(*path, scene_.Root()) ||
               fail("layout " + *path + " could not be loaded");
    }
    if (command == "click") {
        const auto path = word("an element path");
        return path && driven(driver_.Click(*path));
    }
    if (command == "drag" || command == "fling") {
        const auto path = word("an element path");
        // Each word is read only if the one before it was there, so the error names the first one
        // missing.
        const auto dx = path ? word("DX") : std::nullopt;
        const auto dy = dx ? word("DY") : std::nullopt;
        if (!dy) return false;
        const auto x = Number(*dx);
        const auto y = Number(*dy);
        if (!x || !y) return fail("needs numbers DX DY");
        const auto dxf = static_cast<float>(*x);
        const auto dyf = static_cast<float>(*y);
        return driven(command == "drag" ? driver_.Drag(*path, dxf, dyf)
                                        : driver_.Fling(*path, dxf, dyf));
    }
    if (command == "type" || command == "expect-text") {
        const auto path = word("an element path");
        if (!path) return false;
        // With nothing after PATH the text is empty, so "expect-text PATH" checks for an empty
        // label or field.
        const auto text = RestText(rest);
        if (!text) return fail("has an unclosed quote");
        if (command == "type") return driven(driver_.Type(*path, *text));
        if (!driver_.Find(*path)) return fail("no element " + *path);
        const auto shown = driver_.TextOf(*path);
        if (!shown) return fail(*path + " has no label or input field");
        if (*shown != *text) return fail("expected " + Quoted(*text) + ", got " + Quoted(*shown));
        return true;
    }
    if (command == "expect-shown" || command == "expect-hidden") {
        const auto path = word("an element path");
        if (!path) return false;
        const Element* element = driver_.Find(*path);
        const bool shown = IsShown(*path);
        if (command == "expect-shown" && !shown)
            return fail(element ? *path + " is hidden" : "no element " + *path);
        // Only a shown element fails expect-hidden; a path that matches no element passes.
        if (command == "expect-hidden" && shown) return fail(*path + " is shown");
        return true;
    }
    if (command == "key") {
        const auto name = word("a key name");
        if (!name) return false;
        const auto key = KeyNamed(*name);
        if (!key) return fail("unknown key " + *name);
        driver_.Press(*key);
        return true;
    }
    if (command == "dump") {
        // Flushed at once, so the tree is written out before the next command runs.
        out_ << driver_.Dump() << std::flush;
        return true;
    }
    // Looked up after the built-in commands, so an added command with a built-in name is not
    // reached. The command sets the error text itself when it fails.
    if (const auto found = extra_.find(command); found != extra_.end()) {
        std::vector<std::string> args;
        while (auto next = NextWord(rest))
            args.push_back(std::move(*next));
        return found->second(args, error);
    }
    return fail("unknown command " + command);
}

} // namespace partida
