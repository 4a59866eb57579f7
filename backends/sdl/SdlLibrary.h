#pragma once

#include <memory>

namespace partida {

// SDL, SDL_ttf and SDL_image initialised for the lifetime of the object. Offscreen drawing needs
// no video subsystem, so a snapshot works without a display.
class SdlLibrary {
  public:
    enum class Video { None, Window };

    // Null, with an error line, when a library cannot start.
    static std::unique_ptr<SdlLibrary> Start(Video video);
    ~SdlLibrary();
    SdlLibrary(const SdlLibrary&) = delete;
    SdlLibrary& operator=(const SdlLibrary&) = delete;

  private:
    explicit SdlLibrary(unsigned flags) : flags_(flags) {}
    unsigned flags_;
};

} // namespace partida
