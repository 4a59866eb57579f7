/*
 * Names four screen orientations, with Portrait as the zero value.
 */
#pragma once

namespace partida {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

} // namespace partida
