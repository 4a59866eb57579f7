#pragma once

#include "engine/scene/Argument.h"

#include <string>
#include <string_view>
#include <vector>

namespace partida {

// Configured calls of named operations (a button's click handlers in a layout): each names a
// target element, optionally the component type, the operation and its argument.
class CallList {
  public:
    struct Call {
        Ref<Element> target;
        std::string component; // type name; empty: the first component that has the operation
        std::string operation;
        Argument argument;
    };

    void Add(Call call) { calls_.push_back(std::move(call)); }
    void Clear() { calls_.clear(); }
    bool Empty() const { return calls_.empty(); }
    const std::vector<Call>& Calls() const { return calls_; }
    std::vector<Call>& MutableCalls() { return calls_; }

    // Runs the calls in order; one that finds no target or no operation logs an error line
    // and the others still run.
    void Invoke() const;

    // Calls `operation` on the first component of `target` whose type has it (of type
    // `componentType` when not empty). False, with an error line, when there is none.
    static bool CallOperation(Element& target, std::string_view componentType,
                              std::string_view operation, const Argument& argument);

  private:
    std::vector<Call> calls_;
};

} // namespace partida
