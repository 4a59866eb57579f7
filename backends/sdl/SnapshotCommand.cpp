/*
 * Checks the words of a snapshot command, then renders the current frame and saves it. The
 * arguments are checked before a renderer is made, and each failure fills `error` and returns
 * false.
 */
#include "backends/sdl/SnapshotCommand.h"

#include "engine/core/Log.h"

#include <charconv>

namespace partida {

namespace {

// For "450x800" the cross is at 3, giving 450 and 800. "80x800" fails, as the width must be 90 to
// 8192 and the height 160 to 8192.
bool ParseSize(const std::string& text, int& width, int& height) {
    const auto cross = text.find('x');
    if (cross == std::string::npos) return false;
    const char* begin = text.data();
    return std::from_chars(begin, begin + cross, width).ec == std::errc() &&
           std::from_chars(begin + cross + 1, begin + text.size(), height).ec == std::errc() &&
           width >= 90 && height >= 160 && width <= 8192 && height <= 8192;
}

} // namespace

bool SnapshotCommand::operator()(const std::vector<std::string>& args, std::string& error) {
    if (args.empty() || args.size() > 2 || !args[0].ends_with(".png")) {
        error = "snapshot needs a file ending in .png, and may take a size such as 450x800";
        return false;
    }
    int width = OffscreenRenderer::kWidth;
    int height = OffscreenRenderer::kHeight;
    if (args.size() == 2 && !ParseSize(args[1], width, height)) {
        error = "snapshot size must look like 450x800";
        return false;
    }
    // A reference into the shared holder, so a renderer made here serves the other copies of the
    // command too.
    auto& renderer = *renderer_;
    if (!renderer || renderer->Width() != width || renderer->Height() != height) {
        // A new size replaces the renderer along with its caches. If this fails the holder stays
        // empty, and the next snapshot tries again.
        renderer = OffscreenRenderer::Create(width, height);
    }
    if (!renderer) {
        error = "offscreen drawing is not available";
        return false;
    }
    renderer->Render(*frame_);
    if (!renderer->SavePng(args[0])) {
        error = "could not write " + args[0];
        return false;
    }
    Log::Info("Snapshot: " + args[0]);
    return true;
}

} // namespace partida
