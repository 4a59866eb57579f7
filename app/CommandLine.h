#pragma once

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

    static CommandLine Parse(const std::vector<std::string>& args);
    // $XDG_DATA_HOME/partida, else ~/.local/share/partida.
    static std::filesystem::path DefaultDataDir();
    static std::string HelpText();
};

} // namespace partida
