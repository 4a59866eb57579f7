#pragma once

#include "backends/sdl/EmojiFont.h"
#include "backends/sdl/FontFiles.h"
#include "engine/ui/DrawCommand.h"

#include <compare>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace partida {

// Open fonts by face, style and pixel size. Each file is read once and kept in memory; fonts
// open from that copy, shaped with HarfBuzz for Latin text, left to right.
class FontCache {
  public:
    explicit FontCache(FontFiles files);
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // Null when no file of the face (nor a fallback) can be read.
    TTF_Font* Get(FontFace face, bool bold, bool italic, int pixelSize);
    // `main` when it has the character, else the first fallback at the same size and style
    // that has it, else `main` (which then draws its missing-glyph box).
    TTF_Font* ForCharacter(TTF_Font* main, bool bold, bool italic, int pixelSize,
                           char32_t character);
    static bool Provides(TTF_Font* font, char32_t character);
    EmojiFont& Emoji() { return emoji_; }
    // Closes the fonts not used during the last `keepFrames` calls.
    void EndFrame(std::uint64_t keepFrames = 600);
    std::size_t OpenCount() const { return fonts_.size(); }

  private:
    enum Source : int { Title, TitleBold, Body, BodyBold, BodyItalic, BodyBoldItalic, Fallback };
    struct File {
        std::filesystem::path path;
        std::vector<unsigned char> bytes;
        bool tried = false;
        bool broken = false;
    };
    struct Key {
        int file;
        int pixelSize;
        int style;
        auto operator<=>(const Key&) const = default;
    };
    struct CloseFont {
        void operator()(TTF_Font* font) const;
    };
    struct OpenFont {
        std::unique_ptr<TTF_Font, CloseFont> font;
        std::uint64_t lastUsed = 0;
    };

    bool Readable(int file);
    TTF_Font* Open(int file, int style, int pixelSize);

    std::vector<File> files_;
    EmojiFont emoji_;
    std::map<Key, OpenFont> fonts_;
    std::uint64_t frame_ = 0;
};

} // namespace partida
