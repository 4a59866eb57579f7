/*
 * Stores the string and mirrors it into a single run, which exists even when the text is empty.
 */
#include "engine/ui/Label.h"

#include "engine/scene/TypeBuilder.h"

namespace partida {

void Label::SetText(std::string text) {
    text_ = std::move(text);
    runs_.resize(1);
    runs_[0].text = text_;
}

void Label::Describe(TypeBuilder<Label>& type) {
    DescribeText(type);
    type.Field("text", &Label::text_).Operation("SetText", &Label::SetText);
}

} // namespace partida
