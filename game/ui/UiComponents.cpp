/*
 * Ties component types to the text names they are registered under; since Add takes the type as a
 * template argument, a further component needs its header included and a line here.
 */
#include "game/ui/UiComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/ui/CarouselScript.h"
#include "game/ui/LocalizedText.h"
#include "game/ui/SafeArea.h"
#include "game/ui/ScrollHints.h"

namespace partida {

void UiComponents::Register(ComponentRegistry& registry) {
    registry.Add<LocalizedText>("LocalizedText");
    registry.Add<SafeArea>("SafeArea");
    registry.Add<CarouselScript>("CarouselScript");
    registry.Add<ScrollHints>("ScrollHints");
}

} // namespace partida
