#pragma once

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/ui/TextRun.h"

#include <vector>

namespace partida {

class Picture;

enum class FontFace { Body, Title };
enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

// One thing to draw, in canvas units of the 1080 x 1920 reference canvas, origin top left,
// y down. Pointers refer to data owned by the scene and stay valid until the next frame.
struct DrawCommand {
    enum class Kind { Image, Text, PushClip, PopClip };

    Kind kind = Kind::Image;
    Rect rect;
    // Degrees, clockwise, around the pivot (fractions of the rect, 0.5/0.5 is the centre).
    float rotation = 0.0f;
    float pivotX = 0.5f;
    float pivotY = 0.5f;
    // Opacity of everything above (groups) times the element's own; multiplies colour alpha.
    float opacity = 1.0f;
    Color color = Color::White();

    // Image: a picture tinted by colour, or a plain colour rectangle (rounded when
    // cornerRadius > 0) when there is no picture. fillAmount cuts it from the left.
    const Picture* picture = nullptr;
    float fillAmount = 1.0f;
    bool preserveAspect = false;
    float cornerRadius = 0.0f;

    // Text: runs laid out in the rect; shrunk down to minFontSize when they do not fit. Each
    // run's colour is multiplied by `color` (plain labels have white runs).
    const std::vector<TextRun>* runs = nullptr;
    FontFace font = FontFace::Body;
    float fontSize = 48.0f;
    float minFontSize = 0.0f;
    HorizontalAlign horizontalAlign = HorizontalAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool wrap = true;
    float lineSpacing = 1.0f;
    // A one-line text (wrap off) that still does not fit at its smallest size is cut with "…".
    bool ellipsis = false;
    // Byte offset into the concatenated run texts where an input caret stands, or -1.
    int caretByte = -1;
    // The caret's own colour (times opacity), so it stays visible over any text colour.
    Color caretColor = Color::Black();
};

} // namespace partida
