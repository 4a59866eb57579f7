/*
 * Measures the height of wrapped text by laying it out without drawing it. Create starts SDL
 * without video, then builds the fonts and the layouter that borrows them.
 */
#include "backends/sdl/SdlTextMeasurer.h"

#include <algorithm>

namespace partida {

std::unique_ptr<SdlTextMeasurer> SdlTextMeasurer::Create(FontFiles fonts) {
    std::unique_ptr<SdlTextMeasurer> measurer(new SdlTextMeasurer());
    measurer->library_ = SdlLibrary::Start(SdlLibrary::Video::None);
    if (!measurer->library_) return nullptr;
    measurer->fonts_ = std::make_unique<FontCache>(std::move(fonts));
    measurer->layouter_ = std::make_unique<TextLayouter>(*measurer->fonts_);
    return measurer;
}

float SdlTextMeasurer::Height(const DrawCommand& text, float width) {
    // Laid out from the top of a box with no bottom, at the full size.
    constexpr float kUnbounded = 1.0e6f;
    DrawCommand command = text;
    command.minFontSize = 0.0f;
    command.ellipsis = false;
    command.verticalAlign = VerticalAlign::Top;
    const TextLayout layout = layouter_->Layout(command, 1.0f, width, kUnbounded);
    // The height is the lowest edge of the pieces: one at y 0 and one at y 44, both 40 high, give
    // 84. Text that yields no pieces measures 0.
    float bottom = 0.0f;
    for (const TextLayout::Piece& piece : layout.pieces)
        bottom = std::max(bottom, piece.y + static_cast<float>(piece.height));
    return bottom;
}

} // namespace partida
