#pragma once

#include "engine/core/Verify.h"
#include "engine/scene/Element.h"

#include <memory>
#include <type_traits>

namespace partida {

// A reference to an element or a component that reads as empty once its element is
// destroyed, instead of dangling. Cheap to copy; comparing or reading never allocates.
template <typename T> class Ref {
  public:
    Ref() = default;
    Ref(T* target) : target_(target) { // NOLINT: a pointer converts on purpose
        if (target) life_ = LifeOf(*target);
    }
    Ref(T& target) : Ref(&target) {} // NOLINT

    T* Get() const { return life_.expired() ? nullptr : target_; }
    // Reading through an empty Ref is a programming error: test it (or use Get()) first.
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = Get();
        PARTIDA_VERIFY(target, "a Ref read while empty (never set, or its element destroyed)");
        return *target;
    }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

  private:
    static std::weak_ptr<const bool> LifeOf(const T& target) {
        if constexpr (std::is_same_v<T, Element>) {
            return target.Life();
        } else {
            return target.GetElement().Life();
        }
    }

    std::weak_ptr<const bool> life_;
    T* target_ = nullptr;
};

} // namespace partida
