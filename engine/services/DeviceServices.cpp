/*
 * Forwards case mapping and grapheme steps to TextCase and Graphemes; the functions are pure
 * virtual, so a derived class must still override them and reaches these bodies only by a
 * qualified call.
 */
#include "engine/services/DeviceServices.h"

#include "engine/core/Graphemes.h"
#include "engine/core/TextCase.h"

namespace partida {

std::string DeviceServices::ToUpper(std::string_view text) const {
    return TextCase::Upper(text);
}

std::string DeviceServices::ToLower(std::string_view text) const {
    return TextCase::Lower(text);
}

std::size_t DeviceServices::NextGrapheme(std::string_view text, std::size_t at) const {
    return Graphemes::Next(text, at);
}

std::size_t DeviceServices::PreviousGrapheme(std::string_view text, std::size_t at) const {
    return Graphemes::Previous(text, at);
}

} // namespace partida
