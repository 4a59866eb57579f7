/*
 * Resolves each font role to a path by trying file names against a fixed list of folders. Find
 * builds the folder list once, Pick chooses one file for a role, and FindFile does the lookup on
 * disk. A role with no match keeps an empty path, which is logged for the title, body and emoji
 * fonts only.
 */
#include "backends/sdl/FontFiles.h"

#include "engine/core/Log.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <system_error>

namespace partida {

namespace fs = std::filesystem;

namespace {

std::vector<fs::path> SearchFolders() {
    std::vector<fs::path> folders;
    // First in the list, so a file here wins over an installed one of the same name.
    if (const char* dir = std::getenv("PARTIDA_FONT_DIR"); dir && *dir) folders.emplace_back(dir);
    for (const char* package :
         {"comfortaa", "open-sans", "dejavu", "noto", "droid", "ancient-scripts"}) {
        folders.push_back(fs::path("/usr/share/fonts/truetype") / package);
    }
    folders.emplace_back("/usr/share/fonts/truetype");
    folders.emplace_back("/usr/local/share/fonts");
    return folders;
}

std::optional<fs::path> FindFile(const std::vector<fs::path>& folders, const char* name) {
    for (const auto& folder : folders) {
        // The error_code form reports an unreadable folder as no match instead of throwing.
        std::error_code error;
        const fs::path candidate = folder / name;
        if (fs::is_regular_file(candidate, error)) return candidate;
    }
    return std::nullopt;
}

// The first of the named files that exists, or the override when it does.
fs::path Pick(const std::vector<fs::path>& folders, const char* overrideVariable,
              std::initializer_list<const char*> names) {
    if (overrideVariable) {
        if (const char* file = std::getenv(overrideVariable); file && *file) {
            std::error_code error;
            if (fs::is_regular_file(file, error)) return file;
            // A wrong override is logged and the search goes on with the default names.
            Log::Error(std::string("Font file not found: ") + file);
        }
    }
    // Names outrank folders: Comfortaa-Regular.ttf in the last folder is taken before
    // DejaVuSans.ttf in the first.
    for (const char* name : names) {
        if (auto found = FindFile(folders, name)) return *found;
    }
    return {};
}

} // namespace

FontFiles FontFiles::Find() {
    const auto folders = SearchFolders();
    FontFiles files;
    files.title = Pick(folders, "PARTIDA_TITLE_FONT",
                       {"Comfortaa-Regular.ttf", "Comfortaa[wght].ttf", "DejaVuSans.ttf"});
    files.body = Pick(folders, "PARTIDA_BODY_FONT",
                      {"OpenSans-Regular.ttf", "OpenSans[wdth,wght].ttf", "DejaVuSans.ttf"});
    const bool titleOverridden = std::getenv("PARTIDA_TITLE_FONT") != nullptr;
    const bool bodyOverridden = std::getenv("PARTIDA_BODY_FONT") != nullptr;
    // With a regular face named directly, its bold and italic paths stay empty, so those styles
    // are derived from the named face instead of mixing in another family.
    if (!titleOverridden) files.titleBold = Pick(folders, nullptr, {"Comfortaa-Bold.ttf"});
    if (!bodyOverridden) {
        files.bodyBold = Pick(folders, nullptr, {"OpenSans-Bold.ttf"});
        files.bodyItalic = Pick(folders, nullptr, {"OpenSans-Italic.ttf"});
        files.bodyBoldItalic = Pick(folders, nullptr, {"OpenSans-BoldItalic.ttf"});
    }
    // Every file found is kept, and this order is the order in which FontCache asks them for a
    // missing character.
    for (const char* name : {"DejaVuSans.ttf", "NotoSans-Regular.ttf", "DroidSansFallbackFull.ttf",
                             "Symbola_hint.ttf", "Symbola.ttf"}) {
        if (auto found = FindFile(folders, name)) files.fallbacks.push_back(*found);
    }
    files.emoji = Pick(folders, nullptr, {"NotoColorEmoji.ttf"});
    if (files.title.empty()) Log::Error("No title font found (install fonts-comfortaa)");
    if (files.body.empty()) Log::Error("No body font found (install fonts-open-sans)");
    if (files.emoji.empty()) {
        Log::Warning("No colour emoji font found (install fonts-noto-color-emoji)");
    }
    return files;
}

} // namespace partida
