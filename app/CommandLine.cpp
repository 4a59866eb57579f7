/*
 * Turns the program's arguments into a CommandLine value, and that value into the settings a
 * platform is built from. Parse walks the arguments once, starting from the default data folder,
 * and stops at the first help request, version request or error; the result's action tells the
 * caller which it was. Number checking is shared by the two helpers at the top, so a value with
 * stray characters is refused the same way for a seed, a size or a rectangle. PlatformOptions then
 * fills what was left open, such as the seed and the content folder.
 */
#include "app/CommandLine.h"

#include "engine/desktop/CurlRemoteConfig.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <random>

namespace partida {

namespace {

// Accepts the text only if the whole of it is one number: from_chars stops at the first character
// it can't use, so "12a" leaves result.ptr before end and gives nullopt. Empty text and values out
// of Number's range come back as an error code. Leading blanks and a plus sign are refused too,
// and the locale plays no part.
template <typename Number> std::optional<Number> ParseNumber(const std::string& text) {
    Number value{};
    const auto* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
    return value;
}

// Exactly `count` numbers separated by `separator`.
std::optional<std::vector<float>> ParseList(const std::string& text, char separator,
                                            std::size_t count) {
    std::vector<float> values;
    std::size_t start = 0;
    for (;;) {
        // Without a further separator find returns npos, and min turns that into the text's end.
        // For "450x800" the pieces are 0 to 3 and 4 to 7. An empty piece, as in "450x" or "1,,2",
        // fails in ParseNumber.
        const std::size_t end = std::min(text.find(separator, start), text.size());
        const auto value = ParseNumber<float>(text.substr(start, end - start));
        if (!value) return std::nullopt;
        values.push_back(*value);
        if (end == text.size()) break;
        start = end + 1;
    }
    if (values.size() != count) return std::nullopt;
    return values;
}

} // namespace

// A variable that is set but empty counts as unset. With neither XDG_DATA_HOME nor HOME the path
// is relative to the current folder: ./.local/share/partida.
std::filesystem::path CommandLine::DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        return std::filesystem::path(xdg) / "partida";
    }
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : ".") / ".local" / "share" / "partida";
}

// Option names, limits and defaults are written here by hand, so a change in Parse needs the same
// change in this text.
std::string CommandLine::HelpText() {
    return "Usage: partida [OPTION]...\n"
           "A party game for friends around one device: a board race with a card on every\n"
           "cell, and phrase decks. Without options it opens its window.\n"
           "\n"
           "  -h, --help            show this help and exit\n"
           "      --version         show the version and exit\n"
           "      --data-dir DIR    keep preferences and usage events in DIR\n"
           "                        (default: $XDG_DATA_HOME/partida, or\n"
           "                        ~/.local/share/partida)\n"
           "      --resources DIR   read the game's content from DIR\n"
           "      --seed N          seed the random generator, so a game can be replayed\n"
           "      --remote-config URL\n"
           "                        read the minimum accepted version from URL (HTTP or\n"
           "                        HTTPS; default: the address built in, if any)\n"
           "      --window WxH      window size in points (default: the last one, or 450x800)\n"
           "      --fullscreen      start in full screen (F11 toggles it)\n"
           "      --safe-area X,Y,W,H\n"
           "                        safe area in the window's pixels (headless: of\n"
           "                        1080x1920), origin at the bottom left, to try notches\n"
           "      --frame-stats     log the frame times of each second with frames drawn\n"
           "      --layout PATH     open this layout in the window instead of the game\n"
           "      --headless        run without a window, with fixed 1/60 s frames\n"
           "      --seconds S       with --headless: run S simulated seconds, then exit\n"
           "      --script FILE     with --headless: follow a UI script, then exit\n"
           "\n"
           "Exit status: 0 when the run ended normally, 1 when it failed (no display, a\n"
           "failed script line), 2 for a wrong option or an unreadable script.\n"
           "See partida(6) for the data folder and the UI scripts.\n";
}

std::string CommandLine::VersionText() {
    return std::string("partida ") + PARTIDA_VERSION +
           "\n"
           "Copyright (C) 2026 the Partida developers.\n";
}

// Whether the option was given decides, not what it holds: an empty value still replaces the
// built-in address.
std::string CommandLine::RemoteConfigUrl() const {
    return remoteConfig ? *remoteConfig : std::string(PARTIDA_REMOTE_CONFIG_URL);
}

// Expects the arguments without the program's name, since args[0] is already read as an option.
// When an option is repeated, the last one wins. Help and version return at once, so whatever
// follows them is not checked, while an error before them is reported first.
CommandLine CommandLine::Parse(const std::vector<std::string>& args) {
    CommandLine line;
    line.dataDir = DefaultDataDir();
    auto fail = [&](std::string message) {
        line.action = Action::Error;
        line.error = std::move(message);
        return line;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (arg == "--help" || arg == "-h") {
            line.action = Action::Help;
            return line;
        }
        if (arg == "--version") {
            line.action = Action::Version;
            return line;
        }
        if (arg == "--headless") {
            line.headless = true;
            continue;
        }
        if (arg == "--fullscreen" || arg == "--frame-stats") {
            (arg == "--fullscreen" ? line.fullScreen : line.frameStats) = true;
            continue;
        }
        // This list and the chain of branches below must agree. The chain's last else handles
        // "--seconds" by elimination, so an option added here without its own branch would be
        // parsed as a number of seconds.
        const bool takesValue = arg == "--data-dir" || arg == "--seed" || arg == "--seconds" ||
                                arg == "--resources" || arg == "--script" || arg == "--window" ||
                                arg == "--safe-area" || arg == "--remote-config" ||
                                arg == "--layout";
        if (!takesValue) return fail("unknown option " + arg);
        if (!hasValue) return fail(arg + " needs a value");
        // Takes the next argument whatever it looks like: "--seed --headless" reads "--headless"
        // as the seed and fails. The arg reference still names the option, because it was bound
        // before i moved.
        const std::string& value = args[++i];
        if (arg == "--data-dir") {
            line.dataDir = value;
        } else if (arg == "--resources") {
            line.resources = value;
        } else if (arg == "--remote-config") {
            line.remoteConfig = value;
        } else if (arg == "--script") {
            line.script = value;
        } else if (arg == "--layout") {
            line.layout = value;
        } else if (arg == "--window") {
            const auto size = ParseList(value, 'x', 2);
            if (!size || (*size)[0] < 90 || (*size)[1] < 160 || (*size)[0] > 16384 ||
                (*size)[1] > 16384) {
                return fail("--window needs a size such as 450x800 (at least 90x160)");
            }
            // The pieces are floats, so a fraction is cut off: 450.7 becomes 450. The range check
            // above comes first and keeps the cast within int.
            line.windowWidth = static_cast<int>((*size)[0]);
            line.windowHeight = static_cast<int>((*size)[1]);
        } else if (arg == "--safe-area") {
            const auto area = ParseList(value, ',', 4);
            if (!area || (*area)[2] <= 0 || (*area)[3] <= 0) {
                return fail("--safe-area needs X,Y,W,H with a positive width and height");
            }
            line.safeArea = SafeAreaRect{(*area)[0], (*area)[1], (*area)[2], (*area)[3]};
        } else if (arg == "--seed") {
            // An unsigned parse accepts no minus sign, so "-1" fails, as does 4294967296, which is
            // one past the range.
            line.seed = ParseNumber<std::uint32_t>(value);
            if (!line.seed) return fail("--seed needs a whole number from 0 to 4294967295");
        } else {
            const auto seconds = ParseNumber<double>(value);
            if (!seconds || *seconds < 0.0) return fail("--seconds needs a number of seconds");
            line.seconds = *seconds;
        }
    }
    return line;
}

// Reads the options without changing them. Without --seed a fresh random seed is drawn on each
// call, so only a run given a seed can be repeated. The cached remote configuration lies in the
// data folder, so --data-dir moves it along with the rest.
HeadlessPlatform::Options
CommandLine::PlatformOptions(const std::filesystem::path& programPath) const {
    HeadlessPlatform::Options settings;
    settings.resources = resources ? *resources : ResourceStore::FindRoot(programPath);
    settings.dataDir = dataDir;
    settings.seed = seed ? *seed : std::random_device{}();
    settings.logToStderr = true;
    settings.remoteConfig = std::make_unique<CurlRemoteConfig>(CurlRemoteConfig::Options{
        .url = RemoteConfigUrl(), .cacheFile = dataDir / "remote-config.json"});
    return settings;
}

} // namespace partida
