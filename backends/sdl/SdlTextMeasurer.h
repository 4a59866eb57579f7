#pragma once

#include "backends/sdl/FontCache.h"
#include "backends/sdl/SdlLibrary.h"
#include "backends/sdl/TextLayouter.h"
#include "engine/ui/TextMeasurer.h"

#include <memory>

namespace partida {

// The scene's text measurer on SDL: the renderer's fonts and layouter, one pixel a canvas unit.
class SdlTextMeasurer final : public TextMeasurer {
  public:
    // Null, with an error line, when SDL cannot start.
    static std::unique_ptr<SdlTextMeasurer> Create(FontFiles fonts = FontFiles::Find());

    float Height(const DrawCommand& text, float width) override;

  private:
    SdlTextMeasurer() = default;

    std::unique_ptr<SdlLibrary> library_;
    std::unique_ptr<FontCache> fonts_;
    std::unique_ptr<TextLayouter> layouter_;
};

} // namespace partida
