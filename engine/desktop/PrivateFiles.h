#pragma once

#include <filesystem>

namespace partida {

// The players' data is theirs alone: the data folder is made 0700 and the files in it 0600,
// whatever the umask says.
class PrivateFiles {
  public:
    // Makes the folder (and missing parents) 0700 when it does not exist; an existing one
    // keeps its mode.
    static bool EnsureFolder(const std::filesystem::path& folder);
    // Makes an empty file 0600 when none exists; an existing file keeps its contents and is
    // made 0600.
    static bool EnsureFile(const std::filesystem::path& file);
};

} // namespace partida
