#pragma once

#include "engine/services/AudioService.h"

#include <string>
#include <vector>

namespace partida {

// Sound without a device: keeps the names of the sounds asked for, in order (headless runs and
// tests check the right sound is asked for at each event).
class RecordingAudio final : public AudioService {
  public:
    const std::vector<std::string>& Played() const { return played_; }
    int Count(std::string_view sound) const;
    void Clear() { played_.clear(); }

  protected:
    void PlaySound(std::string_view sound) override { played_.emplace_back(sound); }
    void PlayLoop(std::string_view sound) override {
        played_.push_back("loop:" + std::string(sound));
    }
    void EndLoop() override { played_.emplace_back("loop:end"); }

  private:
    std::vector<std::string> played_;
};

} // namespace partida
