#pragma once

#include "engine/services/AudioService.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>

struct Mix_Chunk;

namespace partida {

// Sounds through SDL_mixer: Ogg files "<name>.ogg" in one folder of the content, each loaded
// the first time it is asked for. The device opens with the first sound, so start-up never
// waits for it; without an audio device the game runs silently, said once in an info line.
class SdlMixerAudio final : public AudioService {
  public:
    explicit SdlMixerAudio(std::filesystem::path folder);
    ~SdlMixerAudio() override;
    SdlMixerAudio(const SdlMixerAudio&) = delete;
    SdlMixerAudio& operator=(const SdlMixerAudio&) = delete;

  protected:
    void PlaySound(std::string_view sound) override;
    void PlayLoop(std::string_view sound) override;
    void EndLoop() override;

  private:
    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const;
    };
    using Chunk = std::unique_ptr<Mix_Chunk, ChunkDeleter>;

    bool Open();
    Mix_Chunk* Find(std::string_view sound);

    std::filesystem::path folder_;
    enum class State { Closed, Open, Failed } state_ = State::Closed;
    std::map<std::string, Chunk, std::less<>> chunks_;
    int loopChannel_ = -1;
};

} // namespace partida
