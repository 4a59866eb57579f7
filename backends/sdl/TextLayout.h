#pragma once

#include <string>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace partida {

// A label laid out in pixels, relative to the top-left corner of its rectangle: one piece per
// stretch of a line with one run and one font.
struct TextLayout {
    struct Piece {
        std::string text;
        // Null for a piece of colour emoji, drawn by the emoji font at `emojiSize` pixels.
        TTF_Font* font = nullptr;
        int emojiSize = 0;
        int run = 0;
        // Byte range in the concatenated run texts.
        int begin = 0;
        int end = 0;
        // Top-left corner of the piece's line box (the font's ascent and descent): pieces of a
        // line share its baseline.
        float x = 0.0f;
        float y = 0.0f;
        int width = 0;
        int height = 0;
        // How far the glyphs reach above the line box (capital accents in a font with a low
        // ascent); the drawn glyphs start that much higher than `y`.
        int raise = 0;
    };

    std::vector<Piece> pieces;
    int lineCount = 0;
    // The label's pixel size after shrinking to fit.
    int pixelSize = 0;
    // Every line within the box and no word broken.
    bool fits = true;
    // A line of a wrapped paragraph holds only a short word ("To", "?") that no size down to
    // the minimum could avoid.
    bool lonelyWord = false;
    // The widest line and the height of all lines, in pixels.
    int width = 0;
    int height = 0;
    // Characters no font has (drawn as boxes).
    int missingGlyphs = 0;
    bool hasCaret = false;
    float caretX = 0.0f;
    float caretY = 0.0f;
    float caretHeight = 0.0f;
};

} // namespace partida
