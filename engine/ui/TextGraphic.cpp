/*
 * Packs the shared text settings and the runs into one draw command, used for both drawing and
 * measuring, so the two work from the same settings.
 */
#include "engine/ui/TextGraphic.h"

#include "engine/scene/Scene.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/TextMeasurer.h"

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
    // A caret is enough to draw without runs, so it can show in an empty text.
    if (GetColor().a <= 0.0f || (runs_.empty() && caretByte_ < 0)) return;
    out.Add(TextCommand(opacity));
}

std::optional<float> TextGraphic::MeasuredHeight(float width) const {
    TextMeasurer* measurer = GetScene().Measurer();
    if (!measurer) return std::nullopt;
    return measurer->Height(TextCommand(1.0f), width);
}

DrawCommand TextGraphic::TextCommand(float opacity) const {
    DrawCommand command = Command(DrawCommand::Kind::Text, opacity);
    // The command points at runs_ instead of copying it, so it must not outlive this graphic, and
    // later changes to the runs show through it.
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
    return command;
}

} // namespace partida
