/*
 * Holds stateless helpers for colours, scroll positions, texts and links. Parsing a colour falls
 * back to white instead of failing, and the text helpers return new strings and leave their input
 * alone. TurnOf builds on WithName, and OpenLink reports back through a callback.
 */
#include "game/ui/Utils.h"

#include "engine/core/Platform.h"
#include "engine/scene/Element.h"
#include "engine/scene/Scene.h"
#include "engine/services/DeviceServices.h"
#include "engine/ui/ScrollView.h"
#include "game/startup/GameManager.h"

#include <array>
#include <optional>

namespace partida {

namespace {

// An empty result marks a character that is no hex digit, which keeps it apart from the valid
// value 0.
std::optional<int> HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

} // namespace

Color Utils::colorFromHexa(std::string_view hexa) {
    if (hexa.empty() || hexa.front() != '#') return Color::White();
    const std::string_view digits = hexa.substr(1);
    // Also what keeps the loop in bounds: an even count means digits[i + 1] exists, and at most 8
    // digits fill the four channels.
    if (digits.size() != 6 && digits.size() != 8) return Color::White();
    std::array<float, 4> channels{1.0f, 1.0f, 1.0f, 1.0f};
    for (std::size_t i = 0; i < digits.size(); i += 2) {
        const auto high = HexDigit(digits[i]);
        const auto low = HexDigit(digits[i + 1]);
        if (!high || !low) return Color::White();
        // "#FF8000" gives 255, 128 and 0, so about (1, 0.5, 0); alpha keeps its initial 1.
        channels[i / 2] = static_cast<float>(*high * 16 + *low) / 255.0f;
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

void Utils::ClearChildren(Element& t) {
    t.DestroyChildren();
}

void Utils::SnapTo(ScrollView& scrollRect, Element& item) {
    // The positions read below come from the layout, so they would be out of date for items just
    // added or resized.
    scrollRect.GetScene().ForceLayout();
    Element* content = scrollRect.Content();
    if (!content) return;
    const Vec2 v = scrollRect.Viewport()->Transform().LocalPosition();
    const Vec2 p = item.Transform().LocalPosition();
    content->Transform().SetLocalPosition({-(v.x + p.x), -(v.y + p.y)});
}

std::string Utils::WithName(std::string_view text, std::string_view name) {
    constexpr std::string_view kPlaceholder = "{name}";
    std::string filled(text);
    // Replacing at npos would throw; a text without the placeholder comes back unchanged.
    if (const auto at = filled.find(kPlaceholder); at != std::string::npos)
        filled.replace(at, kPlaceholder.size(), name);
    return filled;
}

std::string Utils::TurnOf(std::string_view name) {
    return WithName(GameManager::GetLocalizedText("turn_of"), name);
}

void Utils::OpenLink(const std::string& url, std::function<void()> failed) {
    // The callback is moved into the lambda because it has to outlive this call; it may be empty,
    // and calling an empty std::function throws.
    Platform::Current().Device().OpenUrl(url, [failed = std::move(failed)](bool opened) {
        if (!opened && failed) failed();
    });
}

std::string Utils::PercentEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(text.size());
    for (const char c : text) {
        // A plain char may be signed, and a negative value would index outside kHex. The UTF-8
        // letter é, bytes C3 A9, becomes "%C3%A9".
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                           (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' ||
                           byte == '_' || byte == '~';
        if (plain) {
            encoded += c;
            continue;
        }
        encoded += '%';
        encoded += kHex[byte >> 4];
        encoded += kHex[byte & 0xF];
    }
    return encoded;
}

} // namespace partida
