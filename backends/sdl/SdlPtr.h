#pragma once

#include <memory>

namespace partida {

// Owning pointers to SDL objects: the deleter is the library's own free function.
template <auto Free> struct SdlDeleter {
    template <typename T> void operator()(T* object) const {
        if (object) Free(object);
    }
};

template <typename T, auto Free> using SdlPtr = std::unique_ptr<T, SdlDeleter<Free>>;

} // namespace partida
