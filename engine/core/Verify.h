#pragma once

#include <string_view>

// Contracts that stay on in every build, release included. PARTIDA_VERIFY is for programming
// errors, the preconditions headers state ("`index` < ChildCount()"): when one is broken the
// program stops at once with one line on stderr naming the place and what was broken,
//   engine/scene/Element.h:35: contract broken: Child(4) of 2 children
// The message is only built when the check fails. Data errors (a file, a stored value, a typed
// text) never come here: they log a line naming the object and go on with a safe value.
#define PARTIDA_VERIFY(condition, message)                                                         \
    ((condition) ? static_cast<void>(0) : ::partida::Verify::Fail(__FILE__, __LINE__, (message)))

namespace partida {

class Verify {
  public:
    [[noreturn]] static void Fail(const char* file, int line, std::string_view message);
};

} // namespace partida
