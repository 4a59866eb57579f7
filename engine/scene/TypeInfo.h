#pragma once

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace partida {

class Argument;
class BindContext;
class Component;
class CopyMap;

// A registered component type: its name in layout files, how to make one, its configured
// fields (read from a layout, copied into a template's copy) and its named operations (what
// configured calls and animation events can call).
class TypeInfo {
  public:
    struct Field {
        std::string name;
        // False when the value does not fit the field (the error is logged by the reader).
        std::function<bool(Component&, const nlohmann::json&, BindContext&)> read;
        std::function<void(const Component&, Component&, const CopyMap&)> copy;
    };
    using Operation = std::function<void(Component&, const Argument&)>;
    using Factory = std::function<std::unique_ptr<Component>()>;

    TypeInfo(std::string name, std::type_index type, Factory factory)
        : name_(std::move(name)), type_(type), factory_(std::move(factory)) {}

    const std::string& Name() const { return name_; }
    std::type_index CppType() const { return type_; }
    std::unique_ptr<Component> Create() const;

    const Field* FindField(std::string_view name) const;
    const Operation* FindOperation(std::string_view name) const;
    void CopyFields(const Component& original, Component& copy, const CopyMap& map) const;

    // A field or operation of the same name replaces the earlier one (a derived type's).
    void AddField(Field field);
    void AddOperation(std::string name, Operation operation);

  private:
    std::string name_;
    std::type_index type_;
    Factory factory_;
    std::vector<Field> fields_;
    std::map<std::string, Operation, std::less<>> operations_;
};

} // namespace partida
