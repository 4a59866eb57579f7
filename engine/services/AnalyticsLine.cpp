/*
 * Builds the JSON text by hand around escaped strings, so that floats can go through FloatText
 * instead of the library's own number output.
 */
#include "engine/services/AnalyticsLine.h"

#include "engine/core/FloatText.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace partida {

std::string AnalyticsLine::Of(std::string_view name,
                              const AnalyticsService::Parameters& parameters) {
    // dump adds the quotes and escapes, and throws if the name is not valid UTF-8.
    std::string line = "{\"name\":" + nlohmann::json(std::string(name)).dump();
    if (!parameters.empty()) {
        line += ",\"params\":{";
        bool first = true;
        for (const auto& [key, value] : parameters) {
            if (!first) line += ',';
            first = false;
            line += nlohmann::json(key).dump() + ':';
            // JSON has no notation for NaN or infinity.
            if (!std::isfinite(value)) {
                line += "null";
                continue;
            }
            line += FloatText::Shortest(value);
        }
        line += '}';
    }
    line += '}';
    return line;
}

} // namespace partida
