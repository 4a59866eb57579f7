#pragma once

#include <string>

namespace partida {

// A shared library loaded when first needed rather than at start-up, kept for the rest of the
// run (libraries with threads or TLS state do not like being unloaded). Binding stops at the
// first missing function, which `Error` names.
class RuntimeLibrary {
  public:
    explicit RuntimeLibrary(const char* file);
    RuntimeLibrary(const RuntimeLibrary&) = delete;
    RuntimeLibrary& operator=(const RuntimeLibrary&) = delete;

    template <typename Function> bool Bind(const char* name, Function& out) {
        out = reinterpret_cast<Function>(Find(name));
        return out != nullptr;
    }
    bool Ready() const { return error_.empty(); }
    const std::string& Error() const { return error_; }

  private:
    void* Find(const char* name);

    std::string file_;
    void* handle_ = nullptr;
    std::string error_;
};

} // namespace partida
