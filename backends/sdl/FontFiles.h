#pragma once

#include <filesystem>
#include <vector>

namespace partida {

// The font files the renderer uses, found at run time. A missing bold or italic file is made
// up from the regular one by the font engine; the fallbacks supply glyphs the main faces lack
// (the last one monochrome symbols and emoji); `emoji` draws emoji in colour.
struct FontFiles {
    std::filesystem::path title;
    std::filesystem::path titleBold;
    std::filesystem::path body;
    std::filesystem::path bodyBold;
    std::filesystem::path bodyItalic;
    std::filesystem::path bodyBoldItalic;
    std::vector<std::filesystem::path> fallbacks;
    std::filesystem::path emoji;

    // Looks in PARTIDA_FONT_DIR (if set), then the folders of the Debian font packages;
    // PARTIDA_TITLE_FONT and PARTIDA_BODY_FONT name regular faces directly. Logs an error line
    // for a face that cannot be found.
    static FontFiles Find();
};

} // namespace partida
