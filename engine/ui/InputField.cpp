/*
 * Edits a line of UTF-8 text at a caret kept as a byte offset, which must stay on a character
 * boundary. Typed text passes through Fit, and keys move or erase by whole characters. Changes end
 * in Refresh, which copies the state to the label and placeholder. Typing and erasing then invoke
 * onChanged_; SetText does not.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Utf16.h"
#include "engine/input/InputRouter.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/ui/OpacityGroup.h"

namespace partida {

namespace {

// UTF-8 continuation bytes have the form 10xxxxxx: in "é" (C3 A9), A9 matches and C3 does not.
bool IsContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Steps back over continuation bytes to the character's first byte: in "aé", from 3 it passes 2
// and stops at 1.
std::size_t PreviousCharacter(const std::string& text, std::size_t at) {
    if (at == 0) return 0;
    std::size_t start = at - 1;
    while (start > 0 && IsContinuation(text[start]))
        --start;
    return start;
}

std::size_t NextCharacter(const std::string& text, std::size_t at) {
    if (at >= text.size()) return text.size();
    return at + Utf16::CharacterBytes(std::string_view(text).substr(at));
}

} // namespace

void InputField::SetText(std::string text) {
    // Fit measures the room left beside text_, so the old text must go first or it would use up
    // the limit. The parameter is a copy, which lets OnConfigured pass text_ itself.
    text_.clear();
    text_ = Fit(text);
    caret_ = text_.size();
    Refresh();
}

// The part of `insert` that fits under the limit, without control characters and without
// splitting a character.
std::string InputField::Fit(std::string_view insert) const {
    std::string clean;
    for (const char c : insert) {
        const auto byte = static_cast<unsigned char>(c);
        // Drops tabs, newlines and DEL; bytes of multi-byte characters are 0x80 or above and pass.
        if (byte >= 0x20 && byte != 0x7F) clean += c;
    }
    // A limit of zero or less means no limit.
    if (characterLimit_ <= 0) return clean;
    const std::size_t used = Utf16::Length(text_);
    const auto limit = static_cast<std::size_t>(characterLimit_);
    // Text already over the limit gives no room, instead of wrapping the unsigned subtraction.
    std::size_t room = used >= limit ? 0 : limit - used;
    std::size_t bytes = 0;
    while (bytes < clean.size()) {
        const std::size_t length = Utf16::CharacterBytes(std::string_view(clean).substr(bytes));
        const std::size_t units = Utf16::Length(std::string_view(clean).substr(bytes, length));
        // Stops at the first character that does not fit: with room for 1, a two-unit emoji ends
        // the insert, and whatever follows it is dropped too.
        if (units > room) break;
        room -= units;
        bytes += length;
    }
    return clean.substr(0, bytes);
}

bool InputField::AcceptsClicks() const {
    return interactable_ && OpacityGroup::AllowsInteraction(GetElement());
}

void InputField::OnClick(const PointerData&) {
    GetScene().Input().Focus(*this);
}

void InputField::OnFocus() {
    focused_ = true;
    caret_ = text_.size();
    Refresh();
}

void InputField::OnBlur() {
    focused_ = false;
    Refresh();
}

void InputField::OnText(std::string_view utf8) {
    const std::string fitted = Fit(utf8);
    // Nothing fitted, so no change is announced.
    if (fitted.empty()) return;
    text_.insert(caret_, fitted);
    caret_ += fitted.size();
    Refresh();
    onChanged_.Invoke();
}

void InputField::OnKey(Key key) {
    switch (key) {
    case Key::Backspace: {
        if (caret_ == 0) return;
        const std::size_t start = PreviousCharacter(text_, caret_);
        text_.erase(start, caret_ - start);
        caret_ = start;
        Refresh();
        onChanged_.Invoke();
        return;
    }
    case Key::Delete: {
        if (caret_ >= text_.size()) return;
        // The caret stays put; the following text moves up to it.
        text_.erase(caret_, NextCharacter(text_, caret_) - caret_);
        Refresh();
        onChanged_.Invoke();
        return;
    }
    case Key::Left:
        caret_ = PreviousCharacter(text_, caret_);
        break;
    case Key::Right:
        caret_ = NextCharacter(text_, caret_);
        break;
    case Key::Home:
        caret_ = 0;
        break;
    case Key::End:
        caret_ = text_.size();
        break;
    case Key::Enter:
        // Blurs before submitting, so a handler that focuses another field keeps that focus.
        GetScene().Input().Blur();
        onSubmit_.Invoke();
        return;
    case Key::Back:
        return;
    }
    // Reached by the caret moves only: they redraw but do not count as a change.
    Refresh();
}

void InputField::OnConfigured() {
    // Puts text set by the layout through the same filter and limit, and places the caret at its
    // end.
    SetText(text_);
}

void InputField::OnDisable() {
    // Blurs only if this field holds the focus, so disabling it does not take the focus from
    // another.
    if (focused_) GetScene().Input().Blur();
    focused_ = false;
    Refresh();
}

void InputField::Refresh() {
    // Label and placeholder are both optional. A caret of -1 hides it; the placeholder shows
    // whenever the text is empty, even while focused.
    if (Label* label = textLabel_.Get()) {
        label->SetText(text_);
        label->SetCaret(focused_ ? static_cast<int>(caret_) : -1, caretColor_);
    }
    if (Element* placeholder = placeholder_.Get()) placeholder->SetActive(text_.empty());
}

void InputField::Describe(TypeBuilder<InputField>& type) {
    type.Field("text", &InputField::text_)
        .Field("textLabel", &InputField::textLabel_)
        .Field("placeholder", &InputField::placeholder_)
        .Field("characterLimit", &InputField::characterLimit_)
        .Field("caretColor", &InputField::caretColor_)
        .Field("interactable", &InputField::interactable_)
        .Field("onSubmit", &InputField::onSubmit_)
        .Field("onChanged", &InputField::onChanged_)
        .Operation("SetText", &InputField::SetText);
}

} // namespace partida
