/*
 * Builds the error line for an unsupported step: the names "A" and "B" give "A.B is not
 * implemented."
 */
#include "game/startup/IGeneralContainer.h"

#include "engine/core/Log.h"

#include <string>

namespace partida {

void IGeneralContainer::NotImplemented(std::string_view screen, std::string_view operation) {
    Log::Error(std::string(screen) + "." + std::string(operation) + " is not implemented.");
}

} // namespace partida
