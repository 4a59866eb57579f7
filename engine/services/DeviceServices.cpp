#include "engine/services/DeviceServices.h"

#include "engine/core/TextCase.h"

namespace partida {

std::string DeviceServices::ToUpper(std::string_view text) const {
    return TextCase::Upper(text);
}

std::string DeviceServices::ToLower(std::string_view text) const {
    return TextCase::Lower(text);
}

} // namespace partida
