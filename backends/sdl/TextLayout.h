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
        TTF_Font* font = nullptr;
        int run = 0;
        // Byte range in the concatenated run texts.
        int begin = 0;
        int end = 0;
        // Top-left corner of the piece's glyph box (the font's full height).
        float x = 0.0f;
        float y = 0.0f;
        int width = 0;
        int height = 0;
    };

    std::vector<Piece> pieces;
    int lineCount = 0;
    // The label's pixel size after shrinking to fit.
    int pixelSize = 0;
    bool fits = true;
    // Characters no font has (drawn as boxes).
    int missingGlyphs = 0;
    bool hasCaret = false;
    float caretX = 0.0f;
    float caretY = 0.0f;
    float caretHeight = 0.0f;
};

} // namespace partida
