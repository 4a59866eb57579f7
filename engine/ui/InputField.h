#pragma once

#include "engine/core/Color.h"
#include "engine/input/ClickReceiver.h"
#include "engine/input/TextReceiver.h"
#include "engine/scene/CallList.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Label.h"

#include <string>
#include <string_view>

namespace partida {

template <typename T> class TypeBuilder;

// A one-line text entry. A click gives it the focus; typing inserts at the caret, Backspace
// and Delete remove one whole character, Left/Right/Home/End move the caret, Enter runs
// onSubmit and gives the focus up. The text shows in `textLabel`; `placeholder` (an element)
// is shown while the text is empty. characterLimit counts UTF-16 code units (0: no limit).
class InputField : public Component, public ClickReceiver, public TextReceiver {
  public:
    const std::string& Text() const { return text_; }
    // Replaces the text (cut to the limit) and puts the caret at its end; runs no calls.
    void SetText(std::string text);
    bool IsFocused() const { return focused_; }
    // Byte offset of the caret in the text.
    std::size_t Caret() const { return caret_; }
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }

    bool AcceptsClicks() const override;
    void OnClick(const PointerData& pointer) override;
    void OnFocus() override;
    void OnBlur() override;
    void OnText(std::string_view utf8) override;
    void OnKey(Key key) override;

    static void Describe(TypeBuilder<InputField>& type);

  protected:
    void OnConfigured() override;
    void OnDisable() override;

  private:
    std::string Fit(std::string_view insert) const;
    void Refresh();

    std::string text_;
    Ref<Label> textLabel_;
    Ref<Element> placeholder_;
    int characterLimit_ = 0;
    Color caretColor_ = Color::Black();
    bool interactable_ = true;
    CallList onSubmit_;
    CallList onChanged_;
    std::size_t caret_ = 0;
    bool focused_ = false;
};

} // namespace partida
