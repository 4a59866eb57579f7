#pragma once

#include "engine/ui/TextMeasurer.h"

#include <string>
#include <vector>

namespace partida {

// Text measured by the page's own layout (the one that draws it), so boxes sized to their text
// come out as the page shows them.
class WebTextMeasurer final : public TextMeasurer {
  public:
    float Height(const DrawCommand& text, float width) override;

  private:
    std::vector<float> command_;
    std::vector<float> runs_;
    std::string text_;
};

} // namespace partida
