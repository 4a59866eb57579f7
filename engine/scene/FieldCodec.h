#pragma once

#include "engine/core/Color.h"
#include "engine/layout/HexColor.h"
#include "engine/layout/JsonMember.h"
#include "engine/layout/Vec2.h"
#include "engine/resources/ResourceStore.h"
#include "engine/scene/Argument.h"
#include "engine/scene/BindContext.h"
#include "engine/scene/CallList.h"
#include "engine/scene/CopyMap.h"
#include "engine/scene/Ref.h"

#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

namespace partida {

// How a configured field of type V is read from a layout's JSON and copied into a template's
// copy. Read reports a value that does not fit through the context and returns false.
template <typename V> struct FieldCodec;

template <typename V> struct PlainCopy {
    static void Copy(const V& original, V& copy, const CopyMap&) { copy = original; }
};

template <> struct FieldCodec<float> : PlainCopy<float> {
    static bool Read(const nlohmann::json& json, float& value, BindContext& context) {
        if (!json.is_number()) {
            context.Error("expects a number");
            return false;
        }
        value = json.get<float>();
        return true;
    }
};

template <> struct FieldCodec<int> : PlainCopy<int> {
    static bool Read(const nlohmann::json& json, int& value, BindContext& context) {
        if (!json.is_number_integer()) {
            context.Error("expects a whole number");
            return false;
        }
        value = json.get<int>();
        return true;
    }
};

template <> struct FieldCodec<bool> : PlainCopy<bool> {
    static bool Read(const nlohmann::json& json, bool& value, BindContext& context) {
        if (!json.is_boolean()) {
            context.Error("expects true or false");
            return false;
        }
        value = json.get<bool>();
        return true;
    }
};

template <> struct FieldCodec<std::string> : PlainCopy<std::string> {
    static bool Read(const nlohmann::json& json, std::string& value, BindContext& context) {
        if (!json.is_string()) {
            context.Error("expects a text");
            return false;
        }
        value = json.get<std::string>();
        return true;
    }
};

template <> struct FieldCodec<Color> : PlainCopy<Color> {
    static bool Read(const nlohmann::json& json, Color& value, BindContext& context) {
        const auto parsed =
            json.is_string() ? HexColor::Parse(json.get<std::string>()) : std::nullopt;
        if (!parsed) {
            context.Error("expects a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
            return false;
        }
        value = *parsed;
        return true;
    }
};

template <> struct FieldCodec<Vec2> : PlainCopy<Vec2> {
    static bool Read(const nlohmann::json& json, Vec2& value, BindContext& context) {
        if (!json.is_array() || json.size() != 2 || !json[0].is_number() || !json[1].is_number()) {
            context.Error("expects two numbers [x, y]");
            return false;
        }
        value = {json[0].get<float>(), json[1].get<float>()};
        return true;
    }
};

template <> struct FieldCodec<PicturePtr> : PlainCopy<PicturePtr> {
    static bool Read(const nlohmann::json& json, PicturePtr& value, BindContext& context) {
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
};

// A reference by path; for a component type, the first component of that type on the element.
template <typename T> struct FieldCodec<Ref<T>> {
    static bool Read(const nlohmann::json& json, Ref<T>& value, BindContext& context) {
        if (json.is_null()) {
            value = {};
            return true;
        }
        if (!json.is_string()) {
            context.Error("expects an element path");
            return false;
        }
        Element* element = context.ResolveElement(json.get<std::string>());
        if (!element) return false;
        if constexpr (std::is_same_v<T, Element>) {
            value = Ref<T>(element);
        } else {
            T* component = element->GetComponent<T>();
            if (!component) {
                context.Error("names " + json.get<std::string>() +
                              ", which has no component of the type wanted");
                return false;
            }
            value = Ref<T>(component);
        }
        return true;
    }
    static void Copy(const Ref<T>& original, Ref<T>& copy, const CopyMap& map) {
        copy = map.Remap(original);
    }
};

template <typename V> struct FieldCodec<std::vector<V>> {
    static bool Read(const nlohmann::json& json, std::vector<V>& value, BindContext& context) {
        if (!json.is_array()) {
            context.Error("expects a list");
            return false;
        }
        value.clear();
        bool ok = true;
        for (const nlohmann::json& item : json) {
            V read{};
            if (FieldCodec<V>::Read(item, read, context)) {
                value.push_back(std::move(read));
            } else {
                ok = false;
            }
        }
        return ok;
    }
    static void Copy(const std::vector<V>& original, std::vector<V>& copy, const CopyMap& map) {
        copy.resize(original.size());
        for (std::size_t i = 0; i < original.size(); ++i)
            FieldCodec<V>::Copy(original[i], copy[i], map);
    }
};

// null, a number, a flag, a text, or {"element": "path"}.
template <> struct FieldCodec<Argument> {
    static bool Read(const nlohmann::json& json, Argument& value, BindContext& context) {
        if (json.is_null()) {
            value = {};
        } else if (json.is_boolean()) {
            value = Argument::Bool(json.get<bool>());
        } else if (json.is_number()) {
            value = Argument::Number(json.get<double>());
        } else if (json.is_string()) {
            value = Argument::Text(json.get<std::string>());
        } else if (json.is_object() && json.contains("element") && json["element"].is_string()) {
            Element* element = context.ResolveElement(json["element"].get<std::string>());
            if (!element) return false;
            value = Argument::ElementRef(*element);
        } else {
            context.Error(
                "expects an argument: null, a number, true/false, a text or {\"element\": path}");
            return false;
        }
        return true;
    }
    static void Copy(const Argument& original, Argument& copy, const CopyMap& map) {
        Element* element = original.AsElement();
        Element* mapped = element ? map.Find(element) : nullptr;
        copy = mapped ? Argument::ElementRef(*mapped) : original;
    }
};

// [{"target": path, "call": operation, "arg": argument, "component": type}, ...]
template <> struct FieldCodec<CallList> {
    static bool Read(const nlohmann::json& json, CallList& value, BindContext& context) {
        if (!json.is_array()) {
            context.Error("expects a list of calls");
            return false;
        }
        value.Clear();
        bool ok = true;
        for (const nlohmann::json& item : json) {
            using Kind = JsonMember::Kind;
            std::vector<std::string> problems;
            const nlohmann::json* operation = JsonMember::Find(item, "call", Kind::Text, problems);
            const nlohmann::json* target = JsonMember::Find(item, "target", Kind::Text, problems);
            const nlohmann::json* component =
                JsonMember::Find(item, "component", Kind::Text, problems);
            if (!problems.empty()) {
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
            call.target =
                Ref<Element>(context.ResolveElement(target ? target->get<std::string>() : "."));
            if (!call.target) {
                ok = false;
                continue;
            }
            if (component) call.component = component->get<std::string>();
            if (item.contains("arg") &&
                !FieldCodec<Argument>::Read(item["arg"], call.argument, context)) {
                ok = false;
                continue;
            }
            value.Add(std::move(call));
        }
        return ok;
    }
    static void Copy(const CallList& original, CallList& copy, const CopyMap& map) {
        copy = original;
        for (CallList::Call& call : copy.MutableCalls()) {
            call.target = map.Remap(call.target);
            FieldCodec<Argument>::Copy(call.argument, call.argument, map);
        }
    }
};

} // namespace partida
