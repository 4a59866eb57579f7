#pragma once

#include "engine/core/Color.h"

#include <functional>
#include <string>
#include <string_view>

namespace partida {

class Element;
class ScrollView;

// Small interface helpers several screens share.
class Utils {
  public:
    // "#RRGGBB" or "#RRGGBBAA" (hex digits in either case; alpha opaque when left out), each
    // channel its byte / 255. Any other text gives opaque white.
    static Color colorFromHexa(std::string_view hexa);
    // Destroys every child of `t`, each with everything under it; `t` stays.
    static void ClearChildren(Element& t);
    // Lays the scene out, then places the scroll view's content so that `item` (inside the
    // content) stands at the scroll view's origin: content := -(viewport + item) positions.
    static void SnapTo(ScrollView& scrollRect, Element& item);
    // The text with its first "{name}" replaced by `name`, as typed.
    static std::string WithName(std::string_view text, std::string_view name);
    // "{name}'s turn" in the current language, for the player `name`.
    static std::string TurnOf(std::string_view name);
    // Hands the link to the device; `failed` runs at a later frame if it could not be opened.
    static void OpenLink(const std::string& url, std::function<void()> failed);
    // The text as a URI component: every byte but letters, digits and "-._~" as %XX.
    static std::string PercentEncode(std::string_view text);
};

} // namespace partida
