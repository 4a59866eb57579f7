#pragma once

#include <string>
#include <string_view>

namespace partida {

// Short sounds by name (the content's "Sounds/<name>" files) and one background loop. They play
// only while enabled (the players' sound switch); playing never fails in a way the caller sees.
class AudioService {
  public:
    virtual ~AudioService() = default;

    bool Enabled() const { return enabled_; }
    // Turning sound off also stops the loop; turning it on again restarts it.
    void SetEnabled(bool enabled);
    void Play(std::string_view sound);
    void StartLoop(std::string_view sound);
    void StopLoop();
    const std::string& Loop() const { return loop_; }

  protected:
    virtual void PlaySound(std::string_view sound) = 0;
    virtual void PlayLoop(std::string_view sound) = 0;
    virtual void EndLoop() = 0;

  private:
    bool enabled_ = true;
    std::string loop_;
};

} // namespace partida
