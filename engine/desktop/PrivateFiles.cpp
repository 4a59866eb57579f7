/*
 * Makes folders and files for their owner alone and tells whether a directory or regular file is
 * there afterwards.
 */
#include "engine/desktop/PrivateFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace partida {

namespace fs = std::filesystem;

bool PrivateFiles::EnsureFolder(const fs::path& folder) {
    std::error_code error;
    if (folder.empty()) return false;
    // Only a folder made here is narrowed: one the user chose (--data-dir ~) keeps its mode.
    const bool made = fs::create_directories(folder, error);
    if (!fs::is_directory(folder, error)) return false;
    if (made) fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, error);
    return true;
}

bool PrivateFiles::EnsureFile(const fs::path& file) {
    // O_NONBLOCK keeps a FIFO without a reader from holding up the open, and O_NOFOLLOW refuses a
    // link.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK,
                          S_IRUSR | S_IWUSR);
    if (fd < 0) return false;
    struct stat info {};
    const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    // The mode given to open counts only for a new file, so fchmod covers an existing one.
    if (regular) ::fchmod(fd, S_IRUSR | S_IWUSR);
    ::close(fd);
    return regular;
}

} // namespace partida
