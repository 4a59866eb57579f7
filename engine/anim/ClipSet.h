/*
 * Maps names to shared clips; adding a name again replaces its clip, and looking up an unknown one
 * gives nullptr.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace partida {

class AnimationClip;

// The named clips of one layout or clip file.
class ClipSet {
  public:
    void Add(std::string name, std::shared_ptr<const AnimationClip> clip) {
        clips_.insert_or_assign(std::move(name), std::move(clip));
    }
    std::shared_ptr<const AnimationClip> Find(std::string_view name) const {
        const auto found = clips_.find(name);
        return found == clips_.end() ? nullptr : found->second;
    }

  private:
    // The transparent comparator lets Find search by string_view without building a string.
    std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>> clips_;
};

} // namespace partida
