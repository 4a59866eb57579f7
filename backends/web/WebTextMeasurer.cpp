/*
 * Measures one text command by encoding it with WebRenderer's row format and asking the page for
 * its height at the given width; the member buffers are cleared and refilled on each call.
 */
#include "backends/web/WebTextMeasurer.h"

#include "backends/web/WebBridge.h"
#include "backends/web/WebRenderer.h"

namespace partida {

float WebTextMeasurer::Height(const DrawCommand& text, float width) {
    command_.clear();
    runs_.clear();
    text_.clear();
    WebRenderer::Encode(text, -1.0f, command_, runs_, text_);
    return partida_js_text_height(command_.data(), runs_.data(),
                                  static_cast<int>(runs_.size() / WebRenderer::kRunFloats),
                                  text_.data(), static_cast<int>(text_.size()), width);
}

} // namespace partida
