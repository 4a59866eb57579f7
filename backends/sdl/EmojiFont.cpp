/*
 * Turns emoji text into SDL surfaces: HarfBuzz chooses and places the glyphs, FreeType supplies
 * their colour bitmaps, and these are resampled to the wanted size and converted to straight
 * alpha. The font is opened on first need by Available, and its success or failure is remembered.
 * Shape leaves its result in glyphs_, which Render reads straight after measuring, so another
 * Shape call in between would replace it. Ascent and Descent rely on metrics that a successful
 * opening stores. Bitmaps are kept at the font's own size, so one copy serves every pixel size.
 */
#include "backends/sdl/EmojiFont.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <fstream>
#include <ft2build.h>
#include <iterator>
#include FT_FREETYPE_H
#include <hb-ot.h>
#include <hb.h>

namespace partida {

namespace {

constexpr char32_t kTextSelector = 0xFE0E;
constexpr char32_t kEmojiSelector = 0xFE0F;
constexpr char32_t kKeycap = 0x20E3;
constexpr char32_t kFirstFlagLetter = 0x1F1E6;
constexpr char32_t kLastFlagLetter = 0x1F1FF;
// Pictographs, symbols and flags outside the basic plane, where the colour font decides.
constexpr char32_t kFirstPictograph = 0x1F000;
constexpr char32_t kLastPictograph = 0x1FAFF;

// Characters of the basic plane that show as emoji without a selector (Unicode's
// Emoji_Presentation property); the others there (★, ♥, ✓) stay text.
struct Range {
    // Both ends are inclusive, so a single character is a range with equal ends.
    char32_t first;
    char32_t last;
};
constexpr Range kDefaultEmoji[] = {
    {0x231A, 0x231B}, {0x23E9, 0x23EC}, {0x23F0, 0x23F0}, {0x23F3, 0x23F3}, {0x25FD, 0x25FE},
    {0x2614, 0x2615}, {0x2648, 0x2653}, {0x267F, 0x267F}, {0x2693, 0x2693}, {0x26A1, 0x26A1},
    {0x26AA, 0x26AB}, {0x26BD, 0x26BE}, {0x26C4, 0x26C5}, {0x26CE, 0x26CE}, {0x26D4, 0x26D4},
    {0x26EA, 0x26EA}, {0x26F2, 0x26F3}, {0x26F5, 0x26F5}, {0x26FA, 0x26FA}, {0x26FD, 0x26FD},
    {0x2705, 0x2705}, {0x270A, 0x270B}, {0x2728, 0x2728}, {0x274C, 0x274C}, {0x274E, 0x274E},
    {0x2753, 0x2755}, {0x2757, 0x2757}, {0x2795, 0x2797}, {0x27B0, 0x27B0}, {0x27BF, 0x27BF},
    {0x2B1B, 0x2B1C}, {0x2B50, 0x2B50}, {0x2B55, 0x2B55},
};

bool EmojiByDefault(char32_t c) {
    if (c >= kFirstPictograph && c <= kLastPictograph) return true;
    return std::any_of(std::begin(kDefaultEmoji), std::end(kDefaultEmoji),
                       [c](const Range& range) { return c >= range.first && c <= range.last; });
}

// A file that cannot be opened yields an empty vector, the same as an empty file; Available treats
// both as unreadable.
std::vector<unsigned char> ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// How much of the unit cell [cell, cell + 1) the span [from, to) covers.
float Overlap(float from, float to, int cell) {
    return std::max(0.0f, std::min(to, static_cast<float>(cell + 1)) -
                              std::max(from, static_cast<float>(cell)));
}

} // namespace

struct EmojiFont::Library {
    // The FreeType face and the HarfBuzz blob read these bytes in place, so they must neither move
    // nor change while either exists. The destructor's body runs before members are destroyed,
    // which keeps them alive long enough.
    std::vector<unsigned char> bytes;
    FT_Library freetype = nullptr;
    FT_Face face = nullptr;
    hb_blob_t* blob = nullptr;
    hb_face_t* shapingFace = nullptr;
    hb_font_t* font = nullptr;
    hb_buffer_t* buffer = nullptr;

    // Each handle is checked because Available may give up halfway and drop a partly filled
    // Library. Objects go in reverse order of creation, the face before the FreeType library that
    // owns it.
    ~Library() {
        if (buffer) hb_buffer_destroy(buffer);
        if (font) hb_font_destroy(font);
        if (shapingFace) hb_face_destroy(shapingFace);
        if (blob) hb_blob_destroy(blob);
        if (face) FT_Done_Face(face);
        if (freetype) FT_Done_FreeType(freetype);
    }
};

void EmojiFont::FreeSurface::operator()(SDL_Surface* surface) const {
    if (surface) SDL_FreeSurface(surface);
}

EmojiFont::EmojiFont(std::filesystem::path file) : file_(std::move(file)) {}

// Defaulted here because destroying library_ needs the full definition of Library.
EmojiFont::~EmojiFont() = default;

// The order of the tests decides: a text selector beats everything, and an emoji selector beats
// the keycap rule. So 1 + FE0F + 20E3 is an emoji, while 1 + 20E3 stays text. With no selector or
// keycap, the first character alone decides.
bool EmojiFont::Presents(std::u32string_view grapheme) {
    if (grapheme.empty() || grapheme.find(kTextSelector) != std::u32string_view::npos) {
        return false;
    }
    if (grapheme.find(kEmojiSelector) != std::u32string_view::npos) return true;
    if (grapheme.find(kKeycap) != std::u32string_view::npos) return false;
    const char32_t first = grapheme.front();
    return (first >= kFirstFlagLetter && first <= kLastFlagLetter) || EmojiByDefault(first);
}

bool EmojiFont::Available() {
    if (tried_) return library_ != nullptr;
    // Set before any work, so a failed opening is neither retried nor logged again.
    tried_ = true;
    if (file_.empty()) return false;
    auto library = std::make_unique<Library>();
    library->bytes = ReadBytes(file_);
    const auto fail = [&](const char* why) {
        Log::Error("Emoji font could not be opened: " + file_.string() + ": " + why);
        return false;
    };
    if (library->bytes.empty()) return fail("unreadable");
    if (FT_Init_FreeType(&library->freetype) != 0) return fail("no font engine");
    if (FT_New_Memory_Face(library->freetype, library->bytes.data(),
                           static_cast<FT_Long>(library->bytes.size()), 0, &library->face) != 0) {
        return fail("not a font");
    }
    // Only the first bitmap size is used, and Strike loads its glyphs at the size selected here.
    if (!FT_HAS_COLOR(library->face) || library->face->num_fixed_sizes < 1 ||
        FT_Select_Size(library->face, 0) != 0) {
        return fail("no colour bitmaps");
    }
    library->blob = hb_blob_create(reinterpret_cast<const char*>(library->bytes.data()),
                                   static_cast<unsigned>(library->bytes.size()),
                                   HB_MEMORY_MODE_READONLY, nullptr, nullptr);
    library->shapingFace = hb_face_create(library->blob, 0);
    library->font = hb_font_create(library->shapingFace);
    library->buffer = hb_buffer_create();
    // At least 1, since Ascent, Descent and Shape divide by it.
    unitsPerEm_ = static_cast<float>(std::max(1u, hb_face_get_upem(library->shapingFace)));
    hb_font_extents_t extents{};
    hb_font_get_h_extents(library->font, &extents);
    ascender_ = extents.ascender;
    // HarfBuzz gives the descender as negative below the baseline; it is kept as a positive depth.
    descender_ = -extents.descender;
    strikePixels_ = std::max(1.0f, library->face->size->metrics.y_ppem * 1.0f);
    // Handed over only once everything has succeeded, so a non-null library_ means a usable font.
    library_ = std::move(library);
    return true;
}

bool EmojiFont::Has(char32_t character) {
    return Available() && FT_Get_Char_Index(library_->face, character) != 0;
}

// Rounded up so that no part of a pixel row is lost: 1900 units of 2048 at 32 pixels are 29.7,
// giving 30.
int EmojiFont::Ascent(int pixelSize) {
    return static_cast<int>(std::ceil(ascender_ * pixelSize / unitsPerEm_));
}

int EmojiFont::Descent(int pixelSize) {
    return static_cast<int>(std::ceil(descender_ * pixelSize / unitsPerEm_));
}

float EmojiFont::Shape(std::string_view utf8, int pixelSize) {
    glyphs_.clear();
    if (!Available() || utf8.empty()) return 0.0f;
    hb_buffer_t* buffer = library_->buffer;
    // One buffer serves every call, so the previous text must be cleared first.
    hb_buffer_reset(buffer);
    hb_buffer_add_utf8(buffer, utf8.data(), static_cast<int>(utf8.size()), 0,
                       static_cast<int>(utf8.size()));
    // Fills in direction, script and language from the text, which shaping needs.
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(library_->font, buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
    // The HarfBuzz font keeps its default scale of font units, so an advance of 2560 with 2048
    // units per em becomes 40 pixels at size 32.
    const float scale = static_cast<float>(pixelSize) / unitsPerEm_;
    float pen = 0.0f;
    for (unsigned i = 0; i < count; ++i) {
        // After shaping, codepoint holds a glyph index, not a character; a joined sequence may
        // have become a single glyph.
        glyphs_.push_back(Glyph{infos[i].codepoint, pen + positions[i].x_offset * scale});
        pen += static_cast<float>(positions[i].x_advance) * scale;
    }
    return pen;
}

int EmojiFont::Width(std::string_view utf8, int pixelSize) {
    return static_cast<int>(std::ceil(Shape(utf8, pixelSize)));
}

// The reference lasts only until a later call empties the keep, so use it before asking for
// another glyph.
const EmojiFont::Bitmap& EmojiFont::Strike(unsigned glyph) {
    if (auto found = strikes_.find(glyph); found != strikes_.end()) return found->second;
    // Names hold few distinct emoji; a long run of new ones starts the keep over.
    if (strikes_.size() >= 256) strikes_.clear();
    // The entry is made before loading, so a glyph that fails or has no BGRA bitmap stays as an
    // empty one and is not tried again.
    Bitmap& bitmap = strikes_[glyph];
    FT_Face face = library_->face;
    if (FT_Load_Glyph(face, glyph, FT_LOAD_COLOR) != 0) return bitmap;
    const FT_Bitmap& source = face->glyph->bitmap;
    if (source.pixel_mode != FT_PIXEL_MODE_BGRA) return bitmap;
    bitmap.width = static_cast<int>(source.width);
    bitmap.height = static_cast<int>(source.rows);
    bitmap.left = face->glyph->bitmap_left;
    bitmap.top = face->glyph->bitmap_top;
    bitmap.bgra.resize(static_cast<std::size_t>(bitmap.width) * bitmap.height * 4);
    for (int y = 0; y < bitmap.height; ++y) {
        // FreeType's rows may be padded, so they are stepped by pitch and packed tightly here. The
        // copy is needed because the next load reuses the glyph slot.
        const unsigned char* row = source.buffer + static_cast<std::ptrdiff_t>(y) * source.pitch;
        std::copy(row, row + bitmap.width * 4,
                  bitmap.bgra.begin() + static_cast<std::ptrdiff_t>(y) * bitmap.width * 4);
    }
    return bitmap;
}

// Adds `bitmap`, scaled by `scale` with its top-left corner at (left, top), to a premultiplied
// float canvas: each canvas pixel takes the average of the strike pixels under it.
void EmojiFont::Paint(const Bitmap& bitmap, float left, float top, float scale, int width,
                      int height, std::vector<float>& canvas) const {
    const int x0 = std::max(0, static_cast<int>(std::floor(left)));
    const int y0 = std::max(0, static_cast<int>(std::floor(top)));
    const int x1 = std::min(width, static_cast<int>(std::ceil(left + bitmap.width * scale)));
    const int y1 = std::min(height, static_cast<int>(std::ceil(top + bitmap.height * scale)));
    // A canvas pixel spans 1 / scale² strike pixels, so multiplying the weighted sum by this gives
    // the average. At scale 0.25 it spans 4 by 4, and 16 weights of 1 times 0.0625 make 1. Pixels
    // partly outside the bitmap come out fainter, which softens its edges.
    const float area = scale * scale;
    for (int y = y0; y < y1; ++y) {
        const float fromY = (static_cast<float>(y) - top) / scale;
        const float toY = (static_cast<float>(y + 1) - top) / scale;
        for (int x = x0; x < x1; ++x) {
            const float fromX = (static_cast<float>(x) - left) / scale;
            const float toX = (static_cast<float>(x + 1) - left) / scale;
            float sum[4] = {0, 0, 0, 0};
            for (int sy = std::max(0, static_cast<int>(fromY));
                 sy < std::min(bitmap.height, static_cast<int>(std::ceil(toY))); ++sy) {
                const float wy = Overlap(fromY, toY, sy);
                for (int sx = std::max(0, static_cast<int>(fromX));
                     sx < std::min(bitmap.width, static_cast<int>(std::ceil(toX))); ++sx) {
                    const float weight = wy * Overlap(fromX, toX, sx);
                    const std::uint8_t* pixel =
                        &bitmap.bgra[(static_cast<std::size_t>(sy) * bitmap.width + sx) * 4];
                    for (int c = 0; c < 4; ++c)
                        sum[c] += weight * pixel[c];
                }
            }
            float* out = &canvas[(static_cast<std::size_t>(y) * width + x) * 4];
            // Glyphs that overlap add up, so the cap keeps each channel within a byte.
            for (int c = 0; c < 4; ++c)
                out[c] = std::min(255.0f, out[c] + sum[c] * area);
        }
    }
}

EmojiFont::Surface EmojiFont::Render(std::string_view utf8, int pixelSize) {
    // Must come first: measuring opens the font, which sets the metrics read below, and fills
    // glyphs_ for the loop. A font that cannot be opened measures 0 and ends in the null return.
    const int width = Width(utf8, pixelSize);
    const int ascent = Ascent(pixelSize);
    const int height = ascent + Descent(pixelSize);
    if (width <= 0 || height <= 0) return nullptr;
    // A 128-pixel strike drawn at size 32 gives 0.25.
    const float scale = static_cast<float>(pixelSize) / strikePixels_;
    std::vector<float> canvas(static_cast<std::size_t>(width) * height * 4, 0.0f);
    for (const Glyph& glyph : glyphs_) {
        const Bitmap& bitmap = Strike(glyph.id);
        if (bitmap.bgra.empty()) continue;
        // The baseline lies ascent rows down and bitmap.top counts upward from it: ascent 30, top
        // 100 and scale 0.25 put the bitmap's top at row 5.
        Paint(bitmap, glyph.x + bitmap.left * scale, ascent - bitmap.top * scale, scale, width,
              height, canvas);
    }
    Surface surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) return nullptr;
    SDL_LockSurface(surface.get());
    for (int y = 0; y < height; ++y) {
        auto* row =
            reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) +
                                             static_cast<std::ptrdiff_t>(y) * surface->pitch);
        for (int x = 0; x < width; ++x) {
            const float* pixel = &canvas[(static_cast<std::size_t>(y) * width + x) * 4];
            const float alpha = pixel[3];
            // The strike is premultiplied; SDL blends straight colour.
            const auto straight = [&](float value) {
                // Fully clear pixels skip the division by zero. A stored 64 under alpha 128
                // becomes 127.5, rounded to 128.
                return alpha <= 0.0f ? 0u
                                     : static_cast<std::uint32_t>(
                                           std::lround(std::min(255.0f, value * 255.0f / alpha)));
            };
            // The canvas holds blue, green, red, alpha in that order, while ARGB8888 wants alpha
            // in the highest bits, so index 2 goes to the red position.
            row[x] = (static_cast<std::uint32_t>(std::lround(alpha)) << 24) |
                     (straight(pixel[2]) << 16) | (straight(pixel[1]) << 8) | straight(pixel[0]);
        }
    }
    SDL_UnlockSurface(surface.get());
    return surface;
}

} // namespace partida
