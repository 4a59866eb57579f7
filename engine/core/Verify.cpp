/*
 * Reports a broken contract with its place in the source, then aborts, so control does not return.
 */
#include "engine/core/Verify.h"

#include <cstdio>
#include <cstdlib>

namespace partida {

void Verify::Fail(const char* file, int line, std::string_view message) {
    std::fprintf(stderr, "%s:%d: contract broken: %.*s\n", file, line,
                 static_cast<int>(message.size()), message.data());
    std::fflush(stderr);
    std::abort();
}

} // namespace partida
