#pragma once

#include "backends/sdl/OffscreenRenderer.h"
#include "engine/ui/DrawList.h"

#include <memory>
#include <string>
#include <vector>

namespace partida {

// The script command "snapshot OUT.png [WIDTHxHEIGHT]": draws the frame on screen now with
// SDL's software renderer into a PNG (1080 x 1920 unless a size is given), with no display.
// A relative path is taken from the current folder; missing folders are made.
class SnapshotCommand {
  public:
    explicit SnapshotCommand(const DrawList& frame) : frame_(&frame) {}

    // The script runner's command signature: the words after the name.
    bool operator()(const std::vector<std::string>& args, std::string& error);

  private:
    const DrawList* frame_;
    // Shared by the copies a std::function makes, so fonts and pictures load once.
    std::shared_ptr<std::unique_ptr<OffscreenRenderer>> renderer_ =
        std::make_shared<std::unique_ptr<OffscreenRenderer>>();
};

} // namespace partida
