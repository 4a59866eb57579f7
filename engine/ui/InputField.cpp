#include "engine/ui/InputField.h"

#include "engine/core/Platform.h"
#include "engine/core/Utf16.h"
#include "engine/input/InputRouter.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/services/DeviceServices.h"
#include "engine/ui/OpacityGroup.h"

#include <algorithm>

namespace partida {

namespace {

// Graphemes are the device's business, as its text is.
std::size_t NextGrapheme(std::string_view text, std::size_t at) {
    return Platform::Current().Device().NextGrapheme(text, at);
}

std::size_t PreviousGrapheme(std::string_view text, std::size_t at) {
    return Platform::Current().Device().PreviousGrapheme(text, at);
}

} // namespace

void InputField::SetChips(std::vector<Chip> chips) {
    chips_ = std::move(chips);
    Refresh();
}

std::vector<InputField::Span> InputField::ChipSpans() const {
    std::vector<Span> spans;
    if (chips_.empty()) return spans;
    const std::string_view text = text_;
    std::size_t at = 0;
    while (at < text.size()) {
        const Chip* found = nullptr;
        for (const Chip& chip : chips_) {
            if (!chip.token.empty() && text.substr(at).starts_with(chip.token)) {
                found = &chip;
                break;
            }
        }
        if (found) {
            spans.push_back({at, at + found->token.size(), found});
            at += found->token.size();
        } else {
            at += std::max<std::size_t>(1, Utf16::CharacterBytes(text.substr(at)));
        }
    }
    return spans;
}

std::size_t InputField::StepBack(std::size_t at) const {
    for (const Span& span : ChipSpans()) {
        if (span.end == at) return span.begin;
    }
    return PreviousGrapheme(text_, at);
}

std::size_t InputField::StepForward(std::size_t at) const {
    for (const Span& span : ChipSpans()) {
        if (span.begin == at) return span.end;
    }
    return NextGrapheme(text_, at);
}

void InputField::SetText(std::string text) {
    text_.clear();
    text_ = Fit(text);
    caret_ = text_.size();
    Refresh();
}

// The part of `insert` that fits under the limit, without control characters and without
// splitting a character (an emoji sequence is kept whole or left out).
std::string InputField::Fit(std::string_view insert) const {
    std::string clean;
    for (const char c : insert) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7F) clean += c;
    }
    if (characterLimit_ <= 0) return clean;
    const std::size_t used = Utf16::Length(text_);
    const auto limit = static_cast<std::size_t>(characterLimit_);
    std::size_t room = used >= limit ? 0 : limit - used;
    std::size_t bytes = 0;
    while (bytes < clean.size()) {
        const std::size_t length = NextGrapheme(clean, bytes) - bytes;
        const std::size_t units = Utf16::Length(std::string_view(clean).substr(bytes, length));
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
    InsertAtCaret(utf8);
}

void InputField::Insert(std::string_view text) {
    const std::size_t caret = caret_;
    GetScene().Input().Focus(*this);
    caret_ = std::min(caret, text_.size());
    InsertAtCaret(text);
    Refresh();
}

void InputField::InsertAtCaret(std::string_view text) {
    const std::string fitted = Fit(text);
    if (fitted.empty()) return;
    text_.insert(caret_, fitted);
    caret_ += fitted.size();
    // Typing can complete a chip around the caret; the caret never stands inside one.
    for (const Span& span : ChipSpans()) {
        if (span.begin < caret_ && caret_ < span.end) caret_ = span.end;
    }
    Refresh();
    onChanged_.Invoke();
}

void InputField::OnKey(Key key) {
    switch (key) {
    case Key::Backspace: {
        if (caret_ == 0) return;
        const std::size_t start = StepBack(caret_);
        text_.erase(start, caret_ - start);
        caret_ = start;
        Refresh();
        onChanged_.Invoke();
        return;
    }
    case Key::Delete: {
        if (caret_ >= text_.size()) return;
        text_.erase(caret_, StepForward(caret_) - caret_);
        Refresh();
        onChanged_.Invoke();
        return;
    }
    case Key::Left:
        caret_ = StepBack(caret_);
        break;
    case Key::Right:
        caret_ = StepForward(caret_);
        break;
    case Key::Home:
        caret_ = 0;
        break;
    case Key::End:
        caret_ = text_.size();
        break;
    case Key::Enter:
        GetScene().Input().Blur();
        onSubmit_.Invoke();
        return;
    case Key::Back:
        return;
    }
    Refresh();
}

void InputField::OnConfigured() {
    SetText(text_);
}

void InputField::OnDisable() {
    if (focused_) GetScene().Input().Blur();
    focused_ = false;
    Refresh();
}

void InputField::Refresh() {
    if (Label* label = textLabel_.Get()) {
        std::vector<TextRun> runs;
        std::size_t shownCaret = caret_;
        std::size_t at = 0;
        for (const Span& span : ChipSpans()) {
            if (span.begin > at) runs.push_back({.text = text_.substr(at, span.begin - at)});
            runs.push_back({.text = span.chip->label, .bold = true, .color = chipColor_});
            if (span.end <= caret_)
                shownCaret = shownCaret - span.chip->token.size() + span.chip->label.size();
            at = span.end;
        }
        if (at < text_.size() || runs.empty()) runs.push_back({.text = text_.substr(at)});
        label->SetRuns(std::move(runs));
        label->SetCaret(focused_ ? static_cast<int>(shownCaret) : -1, caretColor_);
    }
    if (Element* placeholder = placeholder_.Get()) placeholder->SetActive(text_.empty());
}

void InputField::Describe(TypeBuilder<InputField>& type) {
    type.Field("text", &InputField::text_)
        .Field("textLabel", &InputField::textLabel_)
        .Field("placeholder", &InputField::placeholder_)
        .Field("characterLimit", &InputField::characterLimit_)
        .Field("caretColor", &InputField::caretColor_)
        .Field("chipColor", &InputField::chipColor_)
        .Field("interactable", &InputField::interactable_)
        .Field("onSubmit", &InputField::onSubmit_)
        .Field("onChanged", &InputField::onChanged_)
        .Operation("SetText", &InputField::SetText);
}

} // namespace partida
