/*
 * Turns markup into styled text runs in one left-to-right pass, and escapes text so that the pass
 * gives it back unchanged. Parse carries a Style of the open tags: plain text gathers until a tag
 * or an escape is recognised, Append writes it out in the style in force, and ApplyTag changes the
 * style for what follows.
 */
#include "engine/ui/RichText.h"

#include "engine/core/FloatText.h"
#include "engine/layout/HexColor.h"

#include <optional>

namespace partida {

namespace {

// The tags open at one point. Bold and italic are depth counts, so two nested bold tags need two
// closing ones; colours and sizes are stacks whose last entry applies.
struct Style {
    int bold = 0;
    int italic = 0;
    std::vector<Color> colors;
    std::vector<float> sizes;
};

// White and size 0 stand for no open colour or size tag. Append must use the same defaults, or
// runs of equal look would stop merging.
bool SameLook(const TextRun& run, const Style& style) {
    const Color color = style.colors.empty() ? Color::White() : style.colors.back();
    const float size = style.sizes.empty() ? 0.0f : style.sizes.back();
    return run.bold == (style.bold > 0) && run.italic == (style.italic > 0) && run.color == color &&
           run.size == size;
}

void Append(std::vector<TextRun>& runs, const Style& style, std::string_view text) {
    if (text.empty()) return;
    if (runs.empty() || !SameLook(runs.back(), style)) {
        TextRun run;
        run.bold = style.bold > 0;
        run.italic = style.italic > 0;
        run.color = style.colors.empty() ? Color::White() : style.colors.back();
        run.size = style.sizes.empty() ? 0.0f : style.sizes.back();
        runs.push_back(std::move(run));
    }
    runs.back().text += text;
}

std::optional<float> ParseSize(std::string_view text) {
    const auto value = FloatText::ParseFloat(text);
    // Zero is refused because a run's size of 0 already means that no size tag is open.
    if (!value || *value <= 0.0f) return std::nullopt;
    return value;
}

// Applies a tag's effect; false when it is not a tag of the markup.
bool ApplyTag(std::string_view tag, Style& style) {
    if (tag == "b") return ++style.bold, true;
    if (tag == "i") return ++style.italic, true;
    // A closing tag with no opener is still consumed; stopping at 0 keeps it from cancelling a
    // later opening tag.
    if (tag == "/b") return style.bold = style.bold > 0 ? style.bold - 1 : 0, true;
    if (tag == "/i") return style.italic = style.italic > 0 ? style.italic - 1 : 0, true;
    if (tag == "/color") {
        if (!style.colors.empty()) style.colors.pop_back();
        return true;
    }
    if (tag == "/size") {
        if (!style.sizes.empty()) style.sizes.pop_back();
        return true;
    }
    if (tag.starts_with("color=")) {
        const auto color = HexColor::Parse(tag.substr(6));
        if (!color) return false;
        style.colors.push_back(*color);
        return true;
    }
    if (tag.starts_with("size=")) {
        const auto size = ParseSize(tag.substr(5));
        if (!size) return false;
        style.sizes.push_back(*size);
        return true;
    }
    return false;
}

std::optional<char> Entity(std::string_view text) {
    if (text.starts_with("&lt;")) return '<';
    if (text.starts_with("&gt;")) return '>';
    if (text.starts_with("&amp;")) return '&';
    return std::nullopt;
}

} // namespace

void RichText::Parse(std::string_view markup, std::vector<TextRun>& runs) {
    runs.clear();
    Style style;
    std::size_t plainStart = 0;
    std::size_t i = 0;
    auto flush = [&](std::size_t end) {
        Append(runs, style, markup.substr(plainStart, end - plainStart));
    };
    while (i < markup.size()) {
        if (markup[i] == '<') {
            const std::size_t close = markup.find('>', i + 1);
            if (close != std::string_view::npos) {
                // The tag is tried on a copy, because the text before it must still be flushed in
                // the old style.
                Style next = style;
                if (ApplyTag(markup.substr(i + 1, close - i - 1), next)) {
                    flush(i);
                    style = std::move(next);
                    i = close + 1;
                    plainStart = i;
                    continue;
                }
            }
        } else if (markup[i] == '&') {
            if (const auto entity = Entity(markup.substr(i))) {
                flush(i);
                // The decoded character goes straight to the runs and is not scanned again, so an
                // escaped '<' cannot open a tag.
                Append(runs, style, std::string_view(&*entity, 1));
                i += *entity == '&' ? 5 : 4;
                plainStart = i;
                continue;
            }
        }
        ++i;
    }
    flush(markup.size());
}

std::string RichText::Escape(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        // '>' can stay as it is, since Parse looks for it only after an unescaped '<'.
        if (c == '<') {
            escaped += "&lt;";
        } else if (c == '&') {
            escaped += "&amp;";
        } else {
            escaped += c;
        }
    }
    return escaped;
}

} // namespace partida
