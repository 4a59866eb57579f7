/*
 * Checks the JSON form of element paths, lists and named values for the field templates. ReadList
 * judges only the outer list; whether an entry fits is left to the callback, which has to remember
 * failures itself.
 */
#include "engine/scene/FieldJson.h"

#include "engine/scene/BindContext.h"

#include <nlohmann/json.hpp>

namespace partida {

bool FieldJson::ReadElement(const nlohmann::json& json, Element*& element, std::string& path,
                            BindContext& context) {
    // Cleared first, so null and failures alike leave nullptr.
    element = nullptr;
    if (json.is_null()) return true;
    if (!json.is_string()) {
        context.Error("expects an element path");
        return false;
    }
    // Filled before the lookup, so the caller can name the path in its own message.
    path = json.get<std::string>();
    element = context.ResolveElement(path);
    return element != nullptr;
}

bool FieldJson::ReadList(const nlohmann::json& json, BindContext& context,
                         const std::function<void(const nlohmann::json&)>& item) {
    if (!json.is_array()) {
        context.Error("expects a list");
        return false;
    }
    for (const nlohmann::json& entry : json)
        item(entry);
    return true;
}

bool FieldJson::ReadEnum(const nlohmann::json& json,
                         const std::vector<std::pair<std::string, int>>& names, int& value,
                         BindContext& context) {
    // With the pairs ("Left", 0) and ("Right", 1), both "Right" and 1 give 1. "right" or 2 matches
    // nothing and leaves the value unchanged.
    for (const auto& [text, number] : names) {
        if ((json.is_string() && json.get_ref<const std::string&>() == text) ||
            (json.is_number_integer() && json.get<int>() == number)) {
            value = number;
            return true;
        }
    }
    context.Error("expects one of its named values");
    return false;
}

} // namespace partida
