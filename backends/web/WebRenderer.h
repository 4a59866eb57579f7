#pragma once

#include "engine/ui/DrawList.h"

#include <map>
#include <string>
#include <vector>

namespace partida {

// Hands the draw list to the page's canvas renderer in one call: each command as a fixed row of
// floats, each text run as another, and the runs' text as UTF-8 bytes. Pictures are introduced
// to the page once, by number. A frame equal to the one on screen is not handed over again.
class WebRenderer {
  public:
    static constexpr int kCommandFloats = 32;
    static constexpr int kRunFloats = 9;

    // One command as the page reads it: its row, its runs' rows and their text appended.
    static void Encode(const DrawCommand& command, float pictureId, std::vector<float>& commands,
                       std::vector<float>& runs, std::string& text);

    // True when the frame was handed over (it differed from the last one, or `force`).
    bool Draw(const DrawList& list, bool force);
    // Hands the last frame over again (after a picture or a font arrived, or a resize).
    void Redraw();

  private:
    int PictureId(const Picture& picture);

    std::vector<float> commands_;
    std::vector<float> runs_;
    std::string text_;
    std::vector<float> shownCommands_;
    std::vector<float> shownRuns_;
    std::string shownText_;
    bool shown_ = false;
    std::map<std::string, int, std::less<>> pictures_;
};

} // namespace partida
