/*
 * Loads a shared library with dlopen and looks up its functions, keeping the first failure as
 * text.
 */
#include "engine/desktop/RuntimeLibrary.h"

#include <dlfcn.h>

namespace partida {

RuntimeLibrary::RuntimeLibrary(const char* file) : file_(file) {
    handle_ = dlopen(file, RTLD_NOW | RTLD_LOCAL);
    if (handle_) return;
    const char* why = dlerror();
    error_ = why ? why : file_ + " could not be loaded";
}

void* RuntimeLibrary::Find(const char* name) {
    // Once a lookup has failed, later ones return null without trying, so error_ keeps the first
    // missing name.
    if (!handle_ || !error_.empty()) return nullptr;
    void* found = dlsym(handle_, name);
    if (!found) error_ = file_ + " lacks " + name;
    return found;
}

} // namespace partida
