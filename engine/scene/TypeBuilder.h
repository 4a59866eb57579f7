/*
 * Turns member pointers and method pointers of a component class into type-erased closures and
 * stores them in a TypeInfo, so layouts, copies and named calls can work on a plain Component&.
 * Each closure captures its pointer or function by value and casts the component back to T, so it
 * stays usable after the builder is gone. The builder keeps only a reference to the TypeInfo.
 * Since a later entry replaces an earlier one of the same name, a derived type has to call its
 * base's Describe before adding its own entries if they are to win.
 */
#pragma once

#include "engine/scene/FieldCodec.h"
#include "engine/scene/FieldJson.h"
#include "engine/scene/TypeInfo.h"

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace partida {

// Describes a component type T to the registry: a component class declares
//   static void Describe(TypeBuilder<MyComponent>& type);
// naming its configured fields and operations (private members are fine there):
//   type.Field("color", &MyComponent::color_).Operation("Show", &MyComponent::Show);
// A derived type calls its base's Describe with the same builder to inherit them.
template <typename T> class TypeBuilder {
  public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    TypeInfo& Info() { return info_; }

    // V and C are deduced from the member pointer. C is the class that declares the member, which
    // may be a base of T, because the type of &Derived::inherited names the base. V selects the
    // FieldCodec that does both the reading and the copying.
    template <typename V, typename C> TypeBuilder& Field(std::string name, V C::*member) {
        static_assert(std::is_base_of_v<C, T>);
        info_.AddField({std::move(name),
                        [member](Component& c, const nlohmann::json& json, BindContext& context) {
                            return FieldCodec<V>::Read(json, Self(c).*member, context);
                        },
                        [member](const Component& original, Component& copy, const CopyMap& map) {
                            FieldCodec<V>::Copy(Self(original).*member, Self(copy).*member, map);
                        }});
        return *this;
    }

    // An enumeration written by name (or by its number).
    template <typename E, typename C>
    TypeBuilder& Enum(std::string name, E C::*member,
                      std::vector<std::pair<std::string, E>> names) {
        static_assert(std::is_base_of_v<C, T> && std::is_enum_v<E>);
        // The names are kept as plain ints, so FieldJson::ReadEnum can serve any enumeration
        // without being a template on E. A pair {"Right", E(2)} becomes {"Right", 2}, and the
        // value read is cast back to E below.
        std::vector<std::pair<std::string, int>> numbered;
        for (auto& [text, value] : names)
            numbered.emplace_back(std::move(text), static_cast<int>(value));
        info_.AddField(
            {std::move(name),
             [member, numbered](Component& c, const nlohmann::json& json, BindContext& context) {
                 int value = 0;
                 // Reads into a local first, so a value that doesn't fit leaves the member as it
                 // was, for example at its default.
                 if (!FieldJson::ReadEnum(json, numbered, value, context)) return false;
                 Self(c).*member = static_cast<E>(value);
                 return true;
             },
             [member](const Component& original, Component& copy, const CopyMap&) {
                 // An enumeration holds no reference into the copied subtree, so the CopyMap is
                 // ignored and plain assignment is enough.
                 Self(copy).*member = Self(original).*member;
             }});
        return *this;
    }

    // A field with its own reading and copying.
    TypeBuilder& Custom(std::string name,
                        std::function<bool(T&, const nlohmann::json&, BindContext&)> read,
                        std::function<void(const T&, T&, const CopyMap&)> copy) {
        info_.AddField({std::move(name),
                        [read](Component& c, const nlohmann::json& json, BindContext& context) {
                            return read(Self(c), json, context);
                        },
                        [copy](const Component& original, Component& target, const CopyMap& map) {
                            copy(Self(original), Self(target), map);
                        }});
        return *this;
    }

    // An operation without argument, or with one of: int, float, double, bool, a text,
    // Element*, a component pointer (the component of that type on the argument's element),
    // or the Argument itself.
    template <typename C> TypeBuilder& Operation(std::string name, void (C::*method)()) {
        static_assert(std::is_base_of_v<C, T>);
        info_.AddOperation(std::move(name),
                           [method](Component& c, const Argument&) { (Self(c).*method)(); });
        return *this;
    }
    // Takes methods with one parameter. Reference and const are stripped before converting, so a
    // method taking const std::string& gets a temporary string that lives until the call returns.
    // A parameter that is a non-const lvalue reference doesn't compile, since Convert returns by
    // value.
    template <typename C, typename A>
    TypeBuilder& Operation(std::string name, void (C::*method)(A)) {
        static_assert(std::is_base_of_v<C, T>);
        info_.AddOperation(std::move(name), [method](Component& c, const Argument& argument) {
            (Self(c).*method)(Convert<std::remove_cvref_t<A>>(argument));
        });
        return *this;
    }
    // Lambdas end up here, because they can't match the member pointer overloads. The function
    // receives the unconverted Argument and does its own conversion.
    TypeBuilder& Operation(std::string name, std::function<void(T&, const Argument&)> operation) {
        info_.AddOperation(std::move(name), [operation](Component& c, const Argument& argument) {
            operation(Self(c), argument);
        });
        return *this;
    }

  private:
    // An unchecked cast: the component must really be a T. That holds when a TypeInfo's closures
    // are applied only to components of the type it describes or of a type derived from it.
    static T& Self(Component& c) { return static_cast<T&>(c); }
    static const T& Self(const Component& c) { return static_cast<const T&>(c); }

    // Chooses the conversion at compile time from the parameter type, so the order of the branches
    // matters. For example, a method taking float goes through AsNumber, while one taking an
    // enumeration goes through AsInt and a cast.
    template <typename A> static A Convert(const Argument& argument) {
        if constexpr (std::is_same_v<A, Argument>) {
            return argument;
        } else if constexpr (std::is_same_v<A, bool>) {
            // Tested before the integral branch because bool is itself an integral type and would
            // otherwise be read with AsInt.
            return argument.AsBool();
        } else if constexpr (std::is_integral_v<A> || std::is_enum_v<A>) {
            return static_cast<A>(argument.AsInt());
        } else if constexpr (std::is_floating_point_v<A>) {
            return static_cast<A>(argument.AsNumber());
        } else if constexpr (std::is_same_v<A, std::string> ||
                             std::is_same_v<A, std::string_view>) {
            return argument.AsText();
        } else if constexpr (std::is_same_v<A, Element*>) {
            // Has to come before the last branch, which would treat Element as a component type.
            return argument.AsElement();
        } else {
            static_assert(std::is_pointer_v<A>, "unsupported operation argument");
            return argument.template AsComponent<std::remove_pointer_t<A>>();
        }
    }

    TypeInfo& info_;
};

} // namespace partida
