#pragma once

namespace partida {

// Where a fetched configuration came from.
enum class ConfigOrigin { Default = 0, Cached = 1, Remote = 2 };

} // namespace partida
