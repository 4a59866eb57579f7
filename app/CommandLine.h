#pragma once

#include "engine/core/HeadlessPlatform.h"
#include "engine/services/SafeAreaRect.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace partida {

// The program's options. Parse never exits: it reports what the caller should do.
class CommandLine {
  public:
    enum class Action { Run, Help, Version, Error };

    Action action = Action::Run;
    std::string error;
    bool headless = false;
    double seconds = 0.0;
    std::optional<std::uint32_t> seed;
    std::filesystem::path dataDir;
    std::optional<std::filesystem::path> resources;
    std::optional<std::filesystem::path> script;
    // A layout to open in the window instead of the game's scene (e.g. "Layout/Demo").
    std::optional<std::string> layout;
    // The window: its size in points (0 x 0: the remembered size), full screen from the start,
    // and a safe area in the window's pixels with its origin at the bottom left (to try notches).
    int windowWidth = 0;
    int windowHeight = 0;
    bool fullScreen = false;
    // Log a line of frame times each second in which frames are drawn.
    bool frameStats = false;
    std::optional<SafeAreaRect> safeArea;
    // The remote configuration's address, replacing the one built in (empty: none).
    std::optional<std::string> remoteConfig;

    // The address the version check fetches: --remote-config, else the one built in.
    std::string RemoteConfigUrl() const;
    // The platform these options ask for, for a program at `programPath`: content folder, data
    // folder, seed, log on stderr and the remote configuration with its cache.
    HeadlessPlatform::Options PlatformOptions(const std::filesystem::path& programPath) const;

    static CommandLine Parse(const std::vector<std::string>& args);
    // $XDG_DATA_HOME/partida, else ~/.local/share/partida.
    static std::filesystem::path DefaultDataDir();
    static std::string HelpText();
    static std::string VersionText();
};

} // namespace partida
