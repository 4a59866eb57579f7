#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <utility>
#include <vector>

namespace partida {

class BindContext;
class Element;

// The parts of reading configured fields that look into the JSON, for the field templates of
// FieldCodec and TypeBuilder: kept in one source so that the sources that describe components
// never need the JSON library itself. Each reports a value that does not fit through the
// context and returns false.
class FieldJson {
  public:
    // An element by path: `element` nullptr for null, `path` the text for messages.
    static bool ReadElement(const nlohmann::json& json, Element*& element, std::string& path,
                            BindContext& context);
    // Calls `item` for each entry of a list.
    static bool ReadList(const nlohmann::json& json, BindContext& context,
                         const std::function<void(const nlohmann::json&)>& item);
    // One of the named values of an enumeration, by name or by number.
    static bool ReadEnum(const nlohmann::json& json,
                         const std::vector<std::pair<std::string, int>>& names, int& value,
                         BindContext& context);
};

} // namespace partida
