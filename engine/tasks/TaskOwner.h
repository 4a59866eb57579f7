#pragma once

#include <cstdint>
#include <memory>

namespace partida {

// Something that owns cooperative tasks (a component). Each task keeps a stamp of its owner;
// when the owner is deactivated or destroyed its stamps go stale and those tasks end at their
// next resume instead of touching a dead or hidden owner. A stale task never comes back.
class TaskOwner {
  public:
    class Stamp {
      public:
        Stamp() = default;
        // True while the owner lives and has not invalidated its tasks since the stamp was taken.
        // A default stamp (no owner) is always valid.
        bool Valid() const;

      private:
        friend class TaskOwner;
        Stamp(std::weak_ptr<const std::uint32_t> generation, std::uint32_t value);
        std::weak_ptr<const std::uint32_t> generation_;
        std::uint32_t value_ = 0;
        bool owned_ = false;
    };

    TaskOwner();
    virtual ~TaskOwner() = default;
    TaskOwner(const TaskOwner&) = delete;
    TaskOwner& operator=(const TaskOwner&) = delete;

    Stamp CurrentStamp() const;
    // Ends every task started so far; tasks started afterwards run normally.
    void InvalidateTasks();

  private:
    std::shared_ptr<std::uint32_t> generation_;
};

} // namespace partida
