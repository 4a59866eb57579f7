/*
 * Writes analytics events to a file as JSON lines. Deliver opens the file for each event and
 * appends what FormatLine builds, so no stream is kept between events.
 */
#include "engine/services/JsonlAnalytics.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

namespace partida {

JsonlAnalytics::JsonlAnalytics(std::filesystem::path file) : file_(std::move(file)) {
    std::error_code error;
    // A bare file name has no parent to create; the error_code overload reports failure without
    // throwing.
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), error);
}

std::string JsonlAnalytics::FormatLine(std::string_view name, const Parameters& parameters) {
    std::string line = "{\"name\":" + nlohmann::json(std::string(name)).dump();
    if (!parameters.empty()) {
        line += ",\"params\":{";
        bool first = true;
        for (const auto& [key, value] : parameters) {
            if (!first) line += ',';
            first = false;
            // dump() adds the quotes and escapes of the key.
            line += nlohmann::json(key).dump() + ':';
            // JSON has no NaN or infinity.
            if (!std::isfinite(value)) {
                line += "null";
                continue;
            }
            char buffer[32];
            // to_chars ignores the locale and writes no terminator, hence the append up to
            // result.ptr.
            const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
            line.append(buffer, result.ptr);
        }
        line += '}';
    }
    line += '}';
    return line;
}

void JsonlAnalytics::Deliver(std::string_view name, const Parameters& parameters) {
    std::ofstream out(file_, std::ios::app | std::ios::binary);
    out << FormatLine(name, parameters) << '\n';
}

} // namespace partida
