#pragma once

#include "engine/core/Color.h"

#include <string>

namespace partida {

// A stretch of text with one look; a label is one or more runs (rich text gives several).
struct TextRun {
    std::string text;
    bool bold = false;
    bool italic = false;
    Color color = Color::White();
    // 0 means the label's own size.
    float size = 0.0f;
};

} // namespace partida
