/*
 * Reads JSON values into typed fields, with one Read for each field type. Each checks the kind of
 * the JSON value first, and a value of the wrong kind leaves the field as it was. Two readers can
 * change the field and still return false: a picture that does not load leaves it null, and a call
 * list keeps the entries that could be read. Messages go to the BindContext, and the result says
 * whether the whole value fitted.
 */
#include "engine/scene/FieldCodec.h"

#include "engine/layout/HexColor.h"
#include "engine/layout/JsonMember.h"

#include <nlohmann/json.hpp>

namespace partida {

bool FieldCodec<float>::Read(const nlohmann::json& json, float& value, BindContext& context) {
    // Whole numbers pass as well, so 2 is as good as 2.0 here.
    if (!json.is_number()) {
        context.Error("expects a number");
        return false;
    }
    value = json.get<float>();
    return true;
}

bool FieldCodec<int>::Read(const nlohmann::json& json, int& value, BindContext& context) {
    // A number written as 2.0 is refused, because the library parses it as floating point.
    if (!json.is_number_integer()) {
        context.Error("expects a whole number");
        return false;
    }
    value = json.get<int>();
    return true;
}

bool FieldCodec<bool>::Read(const nlohmann::json& json, bool& value, BindContext& context) {
    if (!json.is_boolean()) {
        context.Error("expects true or false");
        return false;
    }
    value = json.get<bool>();
    return true;
}

bool FieldCodec<std::string>::Read(const nlohmann::json& json, std::string& value,
                                   BindContext& context) {
    if (!json.is_string()) {
        context.Error("expects a text");
        return false;
    }
    value = json.get<std::string>();
    return true;
}

bool FieldCodec<Color>::Read(const nlohmann::json& json, Color& value, BindContext& context) {
    // A value that is not a text and a text that does not parse both end as nullopt and share one
    // message.
    const auto parsed = json.is_string() ? HexColor::Parse(json.get<std::string>()) : std::nullopt;
    if (!parsed) {
        context.Error("expects a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
        return false;
    }
    value = *parsed;
    return true;
}

bool FieldCodec<Vec2>::Read(const nlohmann::json& json, Vec2& value, BindContext& context) {
    // The size is tested before the entries are read, because the library does not check the index
    // on a const array.
    if (!json.is_array() || json.size() != 2 || !json[0].is_number() || !json[1].is_number()) {
        context.Error("expects two numbers [x, y]");
        return false;
    }
    value = {json[0].get<float>(), json[1].get<float>()};
    return true;
}

bool FieldCodec<PicturePtr>::Read(const nlohmann::json& json, PicturePtr& value,
                                  BindContext& context) {
    // null is a valid value that clears the picture, unlike a failed load, which also gives null
    // but returns false.
    if (json.is_null()) {
        value.reset();
        return true;
    }
    if (!json.is_string()) {
        context.Error("expects a picture path");
        return false;
    }
    value = context.LoadPicture(json.get<std::string>());
    return value != nullptr;
}

bool FieldCodec<Argument>::Read(const nlohmann::json& json, Argument& value, BindContext& context) {
    if (json.is_null()) {
        value = {};
    } else if (json.is_boolean()) {
        value = Argument::Bool(json.get<bool>());
    } else if (json.is_number()) {
        // Whole numbers are stored as double too, so 3 and 3.0 give the same argument.
        value = Argument::Number(json.get<double>());
    } else if (json.is_string()) {
        value = Argument::Text(json.get<std::string>());
    } else if (json.is_object() && json.contains("element") && json["element"].is_string()) {
        Element* element = context.ResolveElement(json["element"].get<std::string>());
        if (!element) return false;
        // Kept as a reference, not as the path text, so that Copy can point it at the matching
        // element inside a template's copy.
        value = Argument::ElementRef(*element);
    } else {
        context.Error(
            "expects an argument: null, a number, true/false, a text or {\"element\": path}");
        return false;
    }
    return true;
}

// Bad entries are dropped one at a time. With three entries of which the second has no "call", the
// list ends up with the first and the third, and the result is false.
bool FieldCodec<CallList>::Read(const nlohmann::json& json, CallList& value, BindContext& context) {
    if (!json.is_array()) {
        context.Error("expects a list of calls");
        return false;
    }
    // Cleared only once the JSON is known to be a list, so a wrong kind of value keeps the earlier
    // calls.
    value.Clear();
    bool ok = true;
    for (const nlohmann::json& item : json) {
        using Kind = JsonMember::Kind;
        std::vector<std::string> problems;
        const nlohmann::json* operation = JsonMember::Find(item, "call", Kind::Text, problems);
        const nlohmann::json* target = JsonMember::Find(item, "target", Kind::Text, problems);
        const nlohmann::json* component = JsonMember::Find(item, "component", Kind::Text, problems);
        if (!problems.empty()) {
            // Only the first problem of an entry is reported, even when several members have the
            // wrong kind.
            context.Error("has a call left out: " + problems.front());
            ok = false;
            continue;
        }
        if (!operation) {
            context.Error("has a call without \"call\": operation name");
            ok = false;
            continue;
        }
        CallList::Call call;
        call.operation = operation->get<std::string>();
        // Leaving out "target" is no error, since "." is looked up instead. A path that resolves
        // to nothing drops the call.
        call.target =
            Ref<Element>(context.ResolveElement(target ? target->get<std::string>() : "."));
        if (!call.target) {
            ok = false;
            continue;
        }
        if (component) call.component = component->get<std::string>();
        // Without "arg" the call keeps its default argument. One that is present but unreadable
        // drops the whole call, so that it never runs with a default in its place.
        if (item.contains("arg") &&
            !FieldCodec<Argument>::Read(item["arg"], call.argument, context)) {
            ok = false;
            continue;
        }
        value.Add(std::move(call));
    }
    return ok;
}

} // namespace partida
