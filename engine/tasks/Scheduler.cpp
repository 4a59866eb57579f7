/*
 * Keeps coroutines in reusable slots and resumes them as their waits end. Launch fills a slot and
 * runs the first step; afterwards ResumeTasks walks order_ once per frame, asking WaitEnded about
 * each live task. End frees a slot and at once resumes the tasks waiting on it. A slot index with
 * its generation identifies one task, so old references stay recognisable after reuse. BeginFrame
 * must come before ResumeTasks, as waits are measured by its frame number and duration.
 */
#include "engine/tasks/Scheduler.h"

#include <algorithm>

namespace partida {

Scheduler::~Scheduler() {
    for (Slot& slot : slots_) {
        if (slot.alive) slot.handle.destroy();
    }
}

TaskRef Scheduler::Start(Task task) {
    return Launch(std::move(task), {});
}

TaskRef Scheduler::Start(Task task, const TaskOwner& owner) {
    return Launch(std::move(task), owner.CurrentStamp());
}

TaskRef Scheduler::Launch(Task task, TaskOwner::Stamp stamp) {
    Task::Handle handle = task.Release();
    if (!handle) return {};
    const std::uint32_t index = AcquireSlot();
    Slot& slot = slots_[index];
    slot.handle = handle;
    slot.stamp = std::move(stamp);
    slot.alive = true;
    slot.waiters.clear();
    // Set before the first step, because awaiters read both from the promise.
    handle.promise().scheduler = this;
    handle.promise().slot = index;
    // Copied before Resume: the first step may end the task, raising the generation, or start
    // others and reallocate slots_.
    const std::uint32_t generation = slot.generation;
    order_.push_back({index, generation});
    ++live_;
    Resume(index);
    return TaskRef(this, index, generation);
}

std::uint32_t Scheduler::AcquireSlot() {
    if (!freeSlots_.empty()) {
        const std::uint32_t index = freeSlots_.back();
        freeSlots_.pop_back();
        return index;
    }
    slots_.emplace_back();
    return static_cast<std::uint32_t>(slots_.size() - 1);
}

void Scheduler::BeginFrame(std::uint64_t frameIndex, float deltaSeconds) {
    frameIndex_ = frameIndex;
    deltaSeconds_ = deltaSeconds;
}

bool Scheduler::WaitEnded(Task::WaitState& wait) {
    using Kind = Task::WaitState::Kind;
    // Tested before the frame check, so a wait on a task may end in the frame it began.
    if (wait.kind == Kind::Task) return IsDone(wait.targetSlot, wait.targetGeneration);
    if (wait.sinceFrame >= frameIndex_) return false;
    switch (wait.kind) {
    case Kind::None:
    case Kind::Frame:
        return true;
    case Kind::Seconds:
        // Time counts from the frame after the wait began: a 0.05 s wait begun in frame 10, with
        // 0.02 s frames, reaches 0.06 and ends in frame 13.
        wait.elapsed += deltaSeconds_;
        return wait.elapsed >= wait.seconds;
    case Kind::Until:
        return wait.until();
    case Kind::Task:
        break;
    }
    return true;
}

void Scheduler::ResumeTasks() {
    const bool outerPass = !inPass_;
    inPass_ = true;
    // Tasks started during the pass land beyond this count and are first visited in a later pass.
    const std::size_t count = order_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A copy, since a resumed task may start another and reallocate order_.
        const Entry entry = order_[i];
        Slot& slot = slots_[entry.slot];
        if (!slot.alive || slot.generation != entry.generation) continue;
        if (!slot.stamp.Valid()) {
            End(entry.slot);
            continue;
        }
        if (WaitEnded(slot.handle.promise().wait)) Resume(entry.slot);
    }
    // A nested pass must not compact order_ while the outer one is indexing it.
    if (outerPass) {
        inPass_ = false;
        Compact();
    }
}

void Scheduler::Resume(std::uint32_t index) {
    if (!slots_[index].stamp.Valid()) {
        End(index);
        return;
    }
    Task::Handle handle = slots_[index].handle;
    // Cleared first, so the step starts without its old wait and the next awaiter fills in a new
    // one.
    handle.promise().wait = {};
    handle.resume();
    if (handle.done()) End(index);
}

void Scheduler::End(std::uint32_t index) {
    Slot& slot = slots_[index];
    if (!slot.alive) return;
    slot.alive = false;
    // Makes existing references stale: a TaskRef to slot 3, generation 0 still reads as done when
    // slot 3 is reused with generation 1.
    ++slot.generation;
    --live_;
    slot.handle.destroy();
    slot.handle = {};
    // Taken out before the slot is released, as a resumed waiter may start a task that reuses it.
    std::vector<std::uint32_t> waiters = std::move(slot.waiters);
    slot.waiters.clear();
    freeSlots_.push_back(index);
    for (std::uint32_t waiter : waiters) {
        Slot& other = slots_[waiter];
        if (!other.alive) continue;
        const Task::WaitState& wait = other.handle.promise().wait;
        // A waiter may have been ended and its slot reused, so it must still be waiting on this
        // slot.
        if (wait.kind != Task::WaitState::Kind::Task || wait.targetSlot != index) continue;
        Resume(waiter);
    }
}

void Scheduler::AddWaiter(std::uint32_t targetSlot, std::uint32_t waiterSlot) {
    slots_[targetSlot].waiters.push_back(waiterSlot);
}

bool Scheduler::IsDone(std::uint32_t slot, std::uint32_t generation) const {
    return slot >= slots_.size() || !slots_[slot].alive || slots_[slot].generation != generation;
}

void Scheduler::Compact() {
    // erase_if keeps the remaining entries in start order.
    std::erase_if(order_, [this](const Entry& entry) {
        const Slot& slot = slots_[entry.slot];
        return !slot.alive || slot.generation != entry.generation;
    });
}

} // namespace partida
