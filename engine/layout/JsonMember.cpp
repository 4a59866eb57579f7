/*
 * Looks up a member and checks its JSON type, with Fits as the test and Name as the wording of the
 * complaint. Problems go to the caller's list, so one read can report several.
 */
#include "engine/layout/JsonMember.h"

#include <nlohmann/json.hpp>

namespace partida {

const nlohmann::json* JsonMember::Find(const nlohmann::json& object, const char* key, Kind kind,
                                       std::vector<std::string>& problems) {
    // Anything but an object reads as having no members, without a problem.
    if (!object.is_object()) return nullptr;
    const auto found = object.find(key);
    if (found == object.end()) return nullptr;
    // The result points into the object, so it must not outlive it. An explicit null counts as
    // present and is reported.
    if (Fits(*found, kind)) return &*found;
    problems.push_back("\"" + std::string(key) + "\" is " + Name(kind));
    return nullptr;
}

bool JsonMember::Fits(const nlohmann::json& value, Kind kind) {
    switch (kind) {
    case Kind::Text:
        return value.is_string();
    case Kind::Flag:
        return value.is_boolean();
    case Kind::Number:
        return value.is_number();
    case Kind::List:
        return value.is_array();
    case Kind::Object:
        return value.is_object();
    }
    return false;
}

const char* JsonMember::Name(Kind kind) {
    switch (kind) {
    case Kind::Text:
        return "a text";
    case Kind::Flag:
        return "true or false";
    case Kind::Number:
        return "a number";
    case Kind::List:
        return "a list";
    case Kind::Object:
        return "an object";
    }
    return "";
}

} // namespace partida
