/*
 * Changes the letter case of a text through the device service, and returns a plain copy for a
 * style that asks for no change.
 */
#include "game/content/StyledText.h"

#include "engine/core/Platform.h"
#include "engine/core/Utf16.h"
#include "engine/services/DeviceServices.h"

namespace partida {

std::string StyledText::Apply(std::string_view text, TextStyle style) {
    const DeviceServices& device = Platform::Current().Device();
    switch (style) {
    case TextStyle::UPPERCASE:
        return device.ToUpper(text);
    case TextStyle::LOWERCASE:
        return device.ToLower(text);
    case TextStyle::FIRST_UPPER: {
        const std::string lowered = device.ToLower(text);
        // The cut is counted in bytes of the lowered text, not of the original, because both
        // pieces are taken from the lowered one.
        const std::size_t first = Utf16::CharacterBytes(lowered);
        return device.ToUpper(std::string_view(lowered).substr(0, first)) + lowered.substr(first);
    }
    case TextStyle::DONT_MODIFY:
        break;
    }
    return std::string(text);
}

} // namespace partida
