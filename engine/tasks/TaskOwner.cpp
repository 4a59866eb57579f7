/*
 * Ends an owner's tasks without keeping a list of them: each stamp pairs a weak reference to the
 * owner's counter with the value it had, so raising or destroying that counter makes it stale.
 */
#include "engine/tasks/TaskOwner.h"

namespace partida {

TaskOwner::Stamp::Stamp(std::weak_ptr<const std::uint32_t> generation, std::uint32_t value)
    : generation_(std::move(generation)), value_(value), owned_(true) {}

bool TaskOwner::Stamp::Valid() const {
    if (!owned_) return true;
    // The lock fails once the owner, sole holder of the counter, is gone.
    const auto generation = generation_.lock();
    return generation && *generation == value_;
}

TaskOwner::TaskOwner() : generation_(std::make_shared<std::uint32_t>(0)) {}

TaskOwner::Stamp TaskOwner::CurrentStamp() const {
    return Stamp(generation_, *generation_);
}

void TaskOwner::InvalidateTasks() {
    ++*generation_;
}

} // namespace partida
