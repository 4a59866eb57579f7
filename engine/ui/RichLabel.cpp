/*
 * Keeps the markup as set and parses it into runs on each change; plain text is escaped first, so
 * both setters share one path.
 */
#include "engine/ui/RichLabel.h"

#include "engine/scene/TypeBuilder.h"
#include "engine/ui/RichText.h"

namespace partida {

void RichLabel::SetText(std::string markup) {
    text_ = std::move(markup);
    RichText::Parse(text_, runs_);
}

void RichLabel::SetPlainText(std::string_view text) {
    SetText(RichText::Escape(text));
}

void RichLabel::Describe(TypeBuilder<RichLabel>& type) {
    DescribeText(type);
    type.Field("text", &RichLabel::text_).Operation("SetText", &RichLabel::SetText);
}

} // namespace partida
