/*
 * Turns a request for face, weight, slant and size into an open SDL_ttf font. Get walks from the
 * best matching file to plainer ones, Readable loads a file's bytes at its first use, and Open
 * keeps one font per file, size and style. ForCharacter then swaps in a fallback for a character
 * the chosen font lacks. A returned pointer belongs to the cache and can be closed by a later
 * EndFrame, so callers ask again each frame instead of storing it.
 */
#include "backends/sdl/FontCache.h"

#include "engine/core/Log.h"

#include <SDL_ttf.h>
#include <algorithm>
#include <fstream>
#include <iterator>

namespace partida {

namespace {

// A missing file and an empty one both give an empty vector, which Readable takes as failure.
std::vector<unsigned char> ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

void FontCache::CloseFont::operator()(TTF_Font* font) const {
    if (font) TTF_CloseFont(font);
}

FontCache::FontCache(FontFiles files) : emoji_(std::move(files.emoji)) {
    // The order must match the Source enum, whose values index files_. A face without a file still
    // takes its slot with an empty path, so the first fallback is at index 6.
    for (auto* path : {&files.title, &files.titleBold, &files.body, &files.bodyBold,
                       &files.bodyItalic, &files.bodyBoldItalic}) {
        files_.push_back(File{std::move(*path), {}, false});
    }
    for (auto& fallback : files.fallbacks)
        files_.push_back(File{std::move(fallback), {}, false});
}

FontCache::~FontCache() = default;

bool FontCache::Readable(int file) {
    auto& entry = files_[file];
    if (entry.tried) return !entry.broken && !entry.bytes.empty();
    // Set before reading, so a failed file is neither read nor logged again.
    entry.tried = true;
    if (entry.path.empty()) return false;
    entry.bytes = ReadBytes(entry.path);
    if (entry.bytes.empty()) Log::Error("Font file could not be read: " + entry.path.string());
    return !entry.bytes.empty();
}

TTF_Font* FontCache::Get(FontFace face, bool bold, bool italic, int pixelSize) {
    int style = (bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0);
    // A dedicated file wins over the font engine's made-up bold or slant.
    auto pick = [&](int file, int covered) -> TTF_Font* {
        if (!Readable(file)) return nullptr;
        // Only the style bits the file lacks are left to synthesise: bold italic from the BodyBold
        // file asks for italic alone.
        return Open(file, style & ~covered, pixelSize);
    };
    TTF_Font* font = nullptr;
    if (face == FontFace::Title) {
        if (bold) font = pick(TitleBold, TTF_STYLE_BOLD);
        if (!font) font = pick(Title, 0);
    }
    if (!font && bold && italic) font = pick(BodyBoldItalic, TTF_STYLE_BOLD | TTF_STYLE_ITALIC);
    if (!font && bold) font = pick(BodyBold, TTF_STYLE_BOLD);
    if (!font && italic) font = pick(BodyItalic, TTF_STYLE_ITALIC);
    if (!font) font = pick(Body, 0);
    // Last resort when neither the title nor the body files open.
    for (int file = Fallback; !font && file < static_cast<int>(files_.size()); ++file) {
        font = pick(file, 0);
    }
    return font;
}

TTF_Font* FontCache::ForCharacter(TTF_Font* main, bool bold, bool italic, int pixelSize,
                                  char32_t character) {
    if (!main || TTF_GlyphIsProvided32(main, character)) return main;
    const int style = (bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0);
    for (int file = Fallback; file < static_cast<int>(files_.size()); ++file) {
        if (!Readable(file)) continue;
        // The full style is passed, since fallbacks have no bold or italic files of their own.
        TTF_Font* fallback = Open(file, style, pixelSize);
        if (fallback && TTF_GlyphIsProvided32(fallback, character)) return fallback;
    }
    return main;
}

TTF_Font* FontCache::Open(int file, int style, int pixelSize) {
    // Clamping before the key is built lets sizes 0 and 1 share one entry.
    pixelSize = std::clamp(pixelSize, 1, 2048);
    const Key key{file, pixelSize, style};
    if (auto found = fonts_.find(key); found != fonts_.end()) {
        found->second.lastUsed = frame_;
        return found->second.font.get();
    }
    auto& bytes = files_[file].bytes;
    // SDL reads these bytes in place, so they must neither move nor be freed while a font is open.
    // files_ is declared before fonts_ and is therefore destroyed after it.
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    std::unique_ptr<TTF_Font, CloseFont> font(TTF_OpenFontRW(source, 1, pixelSize));
    if (!font) {
        Log::Error("Font could not be opened: " + files_[file].path.string() + ": " +
                   TTF_GetError());
        // Fonts already open at other sizes still read these bytes, so they stay.
        files_[file].broken = true;
        return nullptr;
    }
    TTF_SetFontStyle(font.get(), style);
    TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT);
    if (file < Fallback) {
        TTF_SetFontScriptName(font.get(), "Latn");
        TTF_SetFontDirection(font.get(), TTF_DIRECTION_LTR);
    }
    TTF_Font* raw = font.get();
    fonts_.emplace(key, OpenFont{std::move(font), frame_});
    return raw;
}

bool FontCache::Provides(TTF_Font* font, char32_t character) {
    return font && TTF_GlyphIsProvided32(font, character);
}

void FontCache::EndFrame(std::uint64_t keepFrames) {
    ++frame_;
    // Sweeps run every 64th frame, so a font can outlive its limit a little: last used at frame 0
    // with a limit of 600, it survives the sweep at 576 and closes at 640.
    if (frame_ % 64 != 0) return;
    std::erase_if(fonts_,
                  [&](const auto& entry) { return frame_ - entry.second.lastUsed > keepFrames; });
}

} // namespace partida
