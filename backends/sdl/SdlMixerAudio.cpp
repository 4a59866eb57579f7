/*
 * Plays short sounds through an SDL_mixer that is bound at run time instead of linked. PlaySound
 * asks Find for the decoded chunk; Find checks the name, opens the device through Open if needed,
 * then loads or reuses the chunk. Mixer calls go through the one MixerApi table, which must be
 * Ready before its pointers are used. `state_` records the single attempt to open, and the
 * destructor tears down only what reached Open.
 */
#include "backends/sdl/SdlMixerAudio.h"

#include "engine/core/Log.h"
#include "engine/desktop/RuntimeLibrary.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <algorithm>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace partida {

namespace {

// The number of sounds that can play at once; when all channels are busy, a further sound is not
// played.
constexpr int kChannels = 8;

// Some audio libraries print their failure to find a device straight to stderr; the game's log
// says it in one line instead. Only while a device is looked for.
class QuietStderr {
  public:
    // Keeps a second descriptor to the real stderr, to be put back at the end. The redirection
    // holds for the whole process, so other threads' stderr output is lost meanwhile too.
    QuietStderr() : saved_(::dup(STDERR_FILENO)) {
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        // Without a saved copy stderr is left alone, since it could not be restored.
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

// SDL_mixer, loaded at run time by the first sound: it brings a score of codec and synthesiser
// libraries that a start-up would otherwise map and relocate before its first frame. Loaded
// once for the run and never unloaded.
struct MixerApi {
    // `decltype` takes the signature from SDL_mixer's header without using the symbol, so the
    // program needs no link to the library.
    decltype(&Mix_OpenAudio) openAudio = nullptr;
    decltype(&Mix_CloseAudio) closeAudio = nullptr;
    decltype(&Mix_Init) init = nullptr;
    decltype(&Mix_Quit) quit = nullptr;
    decltype(&Mix_AllocateChannels) allocateChannels = nullptr;
    decltype(&Mix_LoadWAV_RW) loadWav = nullptr;
    decltype(&Mix_FreeChunk) freeChunk = nullptr;
    decltype(&Mix_PlayChannelTimed) playChannel = nullptr;
    decltype(&Mix_HaltChannel) haltChannel = nullptr;
    std::string error;

    static const MixerApi& Get() {
        // Initialised at the first call, and by one thread even if several arrive together.
        static const MixerApi api = Load();
        return api;
    }

    bool Ready() const { return error.empty(); }

  private:
    static MixerApi Load() {
        static RuntimeLibrary library("libSDL2_mixer-2.0.so.0");
        MixerApi api;
        // The chain stops at the first name that cannot be bound, leaving the later pointers null;
        // a filled `error` then makes Ready false.
        const bool bound = library.Bind("Mix_OpenAudio", api.openAudio) &&
                           library.Bind("Mix_CloseAudio", api.closeAudio) &&
                           library.Bind("Mix_Init", api.init) &&
                           library.Bind("Mix_Quit", api.quit) &&
                           library.Bind("Mix_AllocateChannels", api.allocateChannels) &&
                           library.Bind("Mix_LoadWAV_RW", api.loadWav) &&
                           library.Bind("Mix_FreeChunk", api.freeChunk) &&
                           library.Bind("Mix_PlayChannelTimed", api.playChannel) &&
                           library.Bind("Mix_HaltChannel", api.haltChannel);
        if (!bound) api.error = library.Error();
        return api;
    }
};

// Sound names are the game's own; anything else never becomes a path.
bool IsPlainName(std::string_view name) {
    // "coin_1" passes; "Coin", "a.b" and "../a" do not. With no dot or slash, a name cannot leave
    // the sound folder.
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
}

} // namespace

void SdlMixerAudio::ChunkDeleter::operator()(Mix_Chunk* chunk) const {
    if (chunk) MixerApi::Get().freeChunk(chunk);
}

SdlMixerAudio::SdlMixerAudio(std::filesystem::path folder) : folder_(std::move(folder)) {}

SdlMixerAudio::~SdlMixerAudio() {
    if (state_ != State::Open) return;
    const MixerApi& mixer = MixerApi::Get();
    // Playback stops before the chunks it reads are freed. They are cleared by hand because
    // members are destroyed after this body, when the mixer would already be closed.
    mixer.haltChannel(-1);
    chunks_.clear();
    mixer.closeAudio();
    mixer.quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlMixerAudio::Open() {
    if (state_ != State::Closed) return state_ == State::Open;
    // Assumed failed until the end, so each early return leaves that state and later calls return
    // at once without logging again.
    state_ = State::Failed;
    const MixerApi& mixer = MixerApi::Get();
    if (!mixer.Ready()) {
        Log::Info("No sound library; the game runs silently (" + mixer.error + ").");
        return false;
    }
    bool opened = false;
    {
        // The inner block ends the silence before the log line below is written.
        const QuietStderr quiet;
        // 44100 Hz, 16-bit stereo, in buffers of 1024 frames, about 23 ms each.
        opened = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                 mixer.openAudio(44100, AUDIO_S16SYS, 2, 1024) == 0;
    }
    if (!opened) {
        Log::Info(std::string("No audio device; the game runs silently (") + SDL_GetError() + ").");
        return false;
    }
    mixer.init(MIX_INIT_OGG);
    mixer.allocateChannels(kChannels);
    state_ = State::Open;
    return true;
}

Mix_Chunk* SdlMixerAudio::Find(std::string_view sound) {
    // The name is checked first, so a bad one does not open the device.
    if (!IsPlainName(sound) || !Open()) return nullptr;
    // The pointer found may be null: a file that could not be read is stored that way, so it is
    // tried and logged once.
    if (const auto found = chunks_.find(sound); found != chunks_.end()) return found->second.get();
    const auto file = folder_ / (std::string(sound) + ".ogg");
    // The 1 makes the mixer close the stream, whether or not loading succeeds.
    Chunk chunk(MixerApi::Get().loadWav(SDL_RWFromFile(file.c_str(), "rb"), 1));
    if (!chunk) Log::Error("Sound " + std::string(sound) + " could not be read: " + SDL_GetError());
    // Taken before the move empties `chunk`. The map owns the object and drops nothing before the
    // destructor, so the pointer stays good until then.
    Mix_Chunk* raw = chunk.get();
    chunks_.emplace(std::string(sound), std::move(chunk));
    return raw;
}

void SdlMixerAudio::PlaySound(std::string_view sound) {
    // Uses the first free channel, with no repeats and no time limit.
    if (Mix_Chunk* chunk = Find(sound)) MixerApi::Get().playChannel(-1, chunk, 0, -1);
}

} // namespace partida
