/*
 * Looks up a text by key through GameManager, applies the letter case style and writes the result
 * to the labels on the same element. SetKey and SetText both end in this one path, and the labels
 * are looked up anew on each call.
 */
#include "game/ui/LocalizedText.h"

#include "engine/scene/Element.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichLabel.h"
#include "game/content/StyledText.h"
#include "game/startup/GameManager.h"

namespace partida {

void LocalizedText::SetText() {
    Label* label = GetComponent<Label>();
    RichLabel* rich = GetComponent<RichLabel>();
    const std::string text = StyledText::Apply(GameManager::GetLocalizedText(key_), textStyle_);
    // Either label may be missing; a component with neither changes nothing.
    if (label) label->SetText(text);
    if (rich) rich->SetText(text);
}

void LocalizedText::SetKey(std::string key) {
    key_ = std::move(key);
    // Storing the key alone would leave the old key's text on screen.
    SetText();
}

void LocalizedText::Describe(TypeBuilder<LocalizedText>& type) {
    // The field and operation names here are the text names under which the private members are
    // exposed.
    type.Field("key", &LocalizedText::key_)
        .Enum("textStyle", &LocalizedText::textStyle_,
              {{"UPPERCASE", TextStyle::UPPERCASE},
               {"LOWERCASE", TextStyle::LOWERCASE},
               {"FIRST_UPPER", TextStyle::FIRST_UPPER},
               {"DONT_MODIFY", TextStyle::DONT_MODIFY}})
        .Operation("SetText", static_cast<void (LocalizedText::*)()>(&LocalizedText::SetText))
        .Operation("SetKey", &LocalizedText::SetKey);
}

} // namespace partida
