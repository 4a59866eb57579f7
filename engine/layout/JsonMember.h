#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace partida {

// Typed reads of the members of a layout or clip object: a member of the wrong JSON type is a
// problem to report (and the caller's default stays), never an exception.
class JsonMember {
  public:
    enum class Kind { Text, Flag, Number, List, Object };

    // object[key] when it is there and of `kind`; nullptr when it is absent, and when it is
    // of another kind, then with a line in `problems`: "\"loop\" is true or false".
    static const nlohmann::json* Find(const nlohmann::json& object, const char* key, Kind kind,
                                      std::vector<std::string>& problems);
    static bool Fits(const nlohmann::json& value, Kind kind);
    // "a text", "true or false", "a number", "a list", "an object".
    static const char* Name(Kind kind);
};

} // namespace partida
