#include "engine/ui/TextGraphic.h"

#include "engine/ui/DrawList.h"

namespace partida {

std::string TextGraphic::ShownText() const {
    std::string shown;
    for (const TextRun& run : runs_)
        shown += run.text;
    return shown;
}

void TextGraphic::SetCaret(int byte, const Color& color) {
    caretByte_ = byte;
    caretColor_ = color;
}

void TextGraphic::Emit(DrawList& out, float opacity) const {
    if (GetColor().a <= 0.0f || (runs_.empty() && caretByte_ < 0)) return;
    DrawCommand command = Command(DrawCommand::Kind::Text, opacity);
    command.runs = &runs_;
    command.font = font_;
    command.fontSize = fontSize_;
    command.minFontSize = minFontSize_;
    command.horizontalAlign = horizontalAlign_;
    command.verticalAlign = verticalAlign_;
    command.wrap = wrap_;
    command.lineSpacing = lineSpacing_;
    command.ellipsis = ellipsis_;
    command.caretByte = caretByte_;
    command.caretColor = caretColor_;
    out.Add(command);
}

} // namespace partida
