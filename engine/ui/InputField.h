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
#include <vector>

namespace partida {

template <typename T> class TypeBuilder;

// A one-line text entry. A click gives it the focus; typing inserts at the caret, Backspace
// and Delete remove one whole character (a grapheme: an accented letter, a flag, an emoji
// sequence), Left/Right move over one, Home/End to the ends, Enter runs
// onSubmit and gives the focus up. The text shows in `textLabel`; `placeholder` (an element)
// is shown while the text is empty. characterLimit counts UTF-16 code units (0: no limit).
// Chips are pieces kept whole: the caret steps over a chip and Backspace or Delete remove it.
class InputField : public Component, public ClickReceiver, public TextReceiver {
  public:
    // `token` stands in Text() and shows as `label`, bold, in chipColor (which multiplies the
    // label's colour, so a chip shows best on a white label).
    struct Chip {
        std::string token;
        std::string label;
    };

    const std::string& Text() const { return text_; }
    // Replaces the text (cut to the limit) and puts the caret at its end; runs no calls.
    void SetText(std::string text);
    bool IsFocused() const { return focused_; }
    // Byte offset of the caret in the text.
    std::size_t Caret() const { return caret_; }
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    void SetChips(std::vector<Chip> chips);
    // Inserts as typing does, at the caret where the last edit or move left it (a button that
    // calls this has just taken the focus), then takes the focus back with the caret after
    // the insert. Runs onChanged when anything was inserted.
    void Insert(std::string_view text);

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
    struct Span {
        std::size_t begin = 0;
        std::size_t end = 0;
        const Chip* chip = nullptr;
    };
    std::string Fit(std::string_view insert) const;
    // The chips in the text, scanned from its start so that they never overlap.
    std::vector<Span> ChipSpans() const;
    std::size_t StepBack(std::size_t at) const;
    std::size_t StepForward(std::size_t at) const;
    void InsertAtCaret(std::string_view text);
    void Refresh();

    std::string text_;
    Ref<Label> textLabel_;
    Ref<Element> placeholder_;
    int characterLimit_ = 0;
    Color caretColor_ = Color::Black();
    Color chipColor_ = Color::White();
    std::vector<Chip> chips_;
    bool interactable_ = true;
    CallList onSubmit_;
    CallList onChanged_;
    std::size_t caret_ = 0;
    bool focused_ = false;
};

} // namespace partida
