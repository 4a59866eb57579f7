#pragma once

#include "engine/services/AnalyticsService.h"

#include <string>
#include <string_view>

namespace partida {

// An event as one line of JSON, e.g. {"name":"ExitBoard_classic","params":{"minutes":1.5}}:
// floats in their shortest text that reads back the same value, null when not finite.
class AnalyticsLine {
  public:
    static std::string Of(std::string_view name, const AnalyticsService::Parameters& parameters);
};

} // namespace partida
