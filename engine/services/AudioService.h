#pragma once

#include <string_view>

namespace partida {

// Short sounds by name (the content's "Sounds/<name>" files). They play only while enabled
// (the players' sound switch); playing never fails in a way the caller sees.
class AudioService {
  public:
    virtual ~AudioService() = default;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    void Play(std::string_view sound);

  protected:
    virtual void PlaySound(std::string_view sound) = 0;

  private:
    bool enabled_ = true;
};

} // namespace partida
