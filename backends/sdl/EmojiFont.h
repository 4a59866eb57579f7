#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct SDL_Surface;

namespace partida {

// Colour emoji from a bitmap font (colour PNG strikes, as in Noto Color Emoji), which SDL_ttf
// cannot draw: HarfBuzz shapes a sequence (a joined family, a flag, a skin tone) to one glyph
// and FreeType loads its colour bitmap at the font's one fixed size, which is then scaled down
// (by area, so small emoji stay smooth) to the size of the text around it. The file is read at
// the first emoji.
class EmojiFont {
  public:
    explicit EmojiFont(std::filesystem::path file);
    ~EmojiFont();
    EmojiFont(const EmojiFont&) = delete;
    EmojiFont& operator=(const EmojiFont&) = delete;

    struct FreeSurface {
        void operator()(SDL_Surface* surface) const;
    };
    using Surface = std::unique_ptr<SDL_Surface, FreeSurface>;

    // Whether a grapheme (its code points) is shown as an emoji rather than as text: it asks for
    // emoji presentation, is a flag or keycap, or starts with a character shown as emoji by
    // default.
    static bool Presents(std::u32string_view grapheme);

    // False when there is no file or it cannot be read or opened (logged once).
    bool Available();
    bool Has(char32_t character);
    int Ascent(int pixelSize);
    int Descent(int pixelSize);
    int Width(std::string_view utf8, int pixelSize);
    // The text drawn in colour, as tall as Ascent + Descent with the baseline at Ascent;
    // null for empty text.
    Surface Render(std::string_view utf8, int pixelSize);

  private:
    struct Library;
    struct Glyph {
        unsigned id = 0;
        float x = 0.0f;
    };
    // A glyph's colour bitmap at the strike size, premultiplied BGRA.
    struct Bitmap {
        int width = 0;
        int height = 0;
        int left = 0;
        int top = 0;
        std::vector<std::uint8_t> bgra;
    };

    float Shape(std::string_view utf8, int pixelSize);
    const Bitmap& Strike(unsigned glyph);
    void Paint(const Bitmap& bitmap, float left, float top, float scale, int width, int height,
               std::vector<float>& canvas) const;

    std::filesystem::path file_;
    std::unique_ptr<Library> library_;
    bool tried_ = false;
    float unitsPerEm_ = 1.0f;
    float strikePixels_ = 1.0f;
    int ascender_ = 0;
    int descender_ = 0;
    std::vector<Glyph> glyphs_;
    std::unordered_map<unsigned, Bitmap> strikes_;
};

} // namespace partida
