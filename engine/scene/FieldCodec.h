#pragma once

#include "engine/core/Color.h"
#include "engine/layout/Vec2.h"
#include "engine/resources/ResourceStore.h"
#include "engine/scene/Argument.h"
#include "engine/scene/BindContext.h"
#include "engine/scene/CallList.h"
#include "engine/scene/CopyMap.h"
#include "engine/scene/FieldJson.h"
#include "engine/scene/Ref.h"

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <type_traits>
#include <vector>

namespace partida {

// How a configured field of type V is read from a layout's JSON and copied into a template's
// copy. Read reports a value that does not fit through the context and returns false. The
// readers that look into the JSON are defined in FieldCodec.cpp and FieldJson.cpp.
template <typename V> struct FieldCodec;

template <typename V> struct PlainCopy {
    static void Copy(const V& original, V& copy, const CopyMap&) { copy = original; }
};

template <> struct FieldCodec<float> : PlainCopy<float> {
    static bool Read(const nlohmann::json& json, float& value, BindContext& context);
};

template <> struct FieldCodec<int> : PlainCopy<int> {
    static bool Read(const nlohmann::json& json, int& value, BindContext& context);
};

template <> struct FieldCodec<bool> : PlainCopy<bool> {
    static bool Read(const nlohmann::json& json, bool& value, BindContext& context);
};

template <> struct FieldCodec<std::string> : PlainCopy<std::string> {
    static bool Read(const nlohmann::json& json, std::string& value, BindContext& context);
};

// "#RRGGBB" or "#RRGGBBAA".
template <> struct FieldCodec<Color> : PlainCopy<Color> {
    static bool Read(const nlohmann::json& json, Color& value, BindContext& context);
};

// [x, y].
template <> struct FieldCodec<Vec2> : PlainCopy<Vec2> {
    static bool Read(const nlohmann::json& json, Vec2& value, BindContext& context);
};

// A picture's path; null for none.
template <> struct FieldCodec<PicturePtr> : PlainCopy<PicturePtr> {
    static bool Read(const nlohmann::json& json, PicturePtr& value, BindContext& context);
};

// A reference by path (null for none); for a component type, the first component of that type
// on the element.
template <typename T> struct FieldCodec<Ref<T>> {
    static bool Read(const nlohmann::json& json, Ref<T>& value, BindContext& context) {
        Element* element = nullptr;
        std::string path;
        if (!FieldJson::ReadElement(json, element, path, context)) return false;
        if constexpr (std::is_same_v<T, Element>) {
            value = Ref<T>(element);
        } else {
            T* component = element ? element->GetComponent<T>() : nullptr;
            if (element && !component) {
                context.Error("names " + path + ", which has no component of the type wanted");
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
        std::vector<V> read;
        bool ok = true;
        const bool list = FieldJson::ReadList(json, context, [&](const nlohmann::json& item) {
            V one{};
            if (FieldCodec<V>::Read(item, one, context)) {
                read.push_back(std::move(one));
            } else {
                ok = false;
            }
        });
        if (!list) return false;
        value = std::move(read);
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
    static bool Read(const nlohmann::json& json, Argument& value, BindContext& context);
    static void Copy(const Argument& original, Argument& copy, const CopyMap& map) {
        Element* element = original.AsElement();
        Element* mapped = element ? map.Find(element) : nullptr;
        copy = mapped ? Argument::ElementRef(*mapped) : original;
    }
};

// [{"target": path, "call": operation, "arg": argument, "component": type}, ...]
template <> struct FieldCodec<CallList> {
    static bool Read(const nlohmann::json& json, CallList& value, BindContext& context);
    static void Copy(const CallList& original, CallList& copy, const CopyMap& map) {
        copy = original;
        for (CallList::Call& call : copy.MutableCalls()) {
            call.target = map.Remap(call.target);
            FieldCodec<Argument>::Copy(call.argument, call.argument, map);
        }
    }
};

} // namespace partida
