#pragma once

#include "engine/services/AudioService.h"

#include <string>

namespace partida {

// Sounds through the browser's Web Audio: "Sounds/<name>.ogg" of the content, each decoded the
// first time it is asked for. Browsers let a page play sound only after the player's first
// touch or key; sounds asked for before then are skipped. A browser that cannot decode a file
// skips it with one error line.
class WebAudio final : public AudioService {
  public:
    explicit WebAudio(std::string folder) : folder_(std::move(folder)) {}

  protected:
    void PlaySound(std::string_view sound) override;

  private:
    std::string FileOf(std::string_view sound) const;

    std::string folder_;
};

} // namespace partida
