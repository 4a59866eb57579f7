#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

namespace partida {

// Parsing of content files, with the file named in the error line when the text is not JSON.
class JsonFile {
  public:
    // Objects keep the order of their members in the file.
    static std::optional<nlohmann::ordered_json> Parse(std::string_view text,
                                                       std::string_view path);
};

} // namespace partida
