#include "backends/sdl/SdlMixerAudio.h"

#include "engine/core/Log.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <algorithm>
#include <fcntl.h>
#include <unistd.h>

namespace partida {

namespace {

constexpr int kChannels = 8;

// Some audio libraries print their failure to find a device straight to stderr; the game's log
// says it in one line instead. Only while a device is looked for.
class QuietStderr {
  public:
    QuietStderr() : saved_(::dup(STDERR_FILENO)) {
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_ >= 0 && null >= 0) ::dup2(null, STDERR_FILENO);
        if (null >= 0) ::close(null);
    }
    ~QuietStderr() {
        if (saved_ < 0) return;
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

  private:
    int saved_;
};

// Sound names are the game's own; anything else never becomes a path.
bool IsPlainName(std::string_view name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
}

} // namespace

void SdlMixerAudio::ChunkDeleter::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk);
}

SdlMixerAudio::SdlMixerAudio(std::filesystem::path folder) : folder_(std::move(folder)) {}

SdlMixerAudio::~SdlMixerAudio() {
    if (state_ != State::Open) return;
    Mix_HaltChannel(-1);
    chunks_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlMixerAudio::Open() {
    if (state_ != State::Closed) return state_ == State::Open;
    state_ = State::Failed;
    bool opened = false;
    {
        const QuietStderr quiet;
        opened = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                 Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0;
    }
    if (!opened) {
        Log::Info(std::string("No audio device; the game runs silently (") + SDL_GetError() + ").");
        return false;
    }
    Mix_Init(MIX_INIT_OGG);
    Mix_AllocateChannels(kChannels);
    state_ = State::Open;
    return true;
}

Mix_Chunk* SdlMixerAudio::Find(std::string_view sound) {
    if (!IsPlainName(sound) || !Open()) return nullptr;
    if (const auto found = chunks_.find(sound); found != chunks_.end()) return found->second.get();
    const auto file = folder_ / (std::string(sound) + ".ogg");
    Chunk chunk(Mix_LoadWAV(file.c_str()));
    if (!chunk) Log::Error("Sound " + std::string(sound) + " could not be read: " + Mix_GetError());
    Mix_Chunk* raw = chunk.get();
    chunks_.emplace(std::string(sound), std::move(chunk));
    return raw;
}

void SdlMixerAudio::PlaySound(std::string_view sound) {
    if (Mix_Chunk* chunk = Find(sound)) Mix_PlayChannel(-1, chunk, 0);
}

void SdlMixerAudio::PlayLoop(std::string_view sound) {
    EndLoop();
    if (Mix_Chunk* chunk = Find(sound)) loopChannel_ = Mix_PlayChannel(-1, chunk, -1);
}

void SdlMixerAudio::EndLoop() {
    if (loopChannel_ >= 0 && state_ == State::Open) Mix_HaltChannel(loopChannel_);
    loopChannel_ = -1;
}

} // namespace partida
