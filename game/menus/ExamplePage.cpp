/*
 * Fills one page's rich label with an example and hands out the rectangle that the page is placed
 * by.
 */
#include "game/menus/ExamplePage.h"

#include "engine/core/Log.h"
#include "engine/scene/Element.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/ui/RichLabel.h"

namespace partida {

void ExamplePage::SetText(std::string_view example) {
    RichLabel* label = text.Get();
    // A page without a label keeps its state, and the element's path in the error line tells which
    // one it is.
    if (!label) {
        Log::Error("Example page " + GetElement().Path() + " has no text label");
        return;
    }
    // Examples are content, not markup: shown exactly as written.
    label->SetPlainText(example);
}

RectTransform& ExamplePage::Rt() const {
    return GetElement().Transform();
}

void ExamplePage::Describe(TypeBuilder<ExamplePage>& type) {
    type.Field("text", &ExamplePage::text);
}

} // namespace partida
