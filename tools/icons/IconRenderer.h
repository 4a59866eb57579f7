#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace partida {

// Draws the app icon (an SVG of our art) into the PNG sizes a desktop's icon theme expects,
// laid out as <size>x<size>/apps/<name>.png under one folder.
class IconRenderer {
  public:
    static const std::vector<int>& Sizes();

    IconRenderer(std::filesystem::path svg, std::string name);
    // False, with a line on stderr, when the picture cannot be read or a file written.
    bool RenderAll(const std::filesystem::path& folder) const;

  private:
    bool Render(int size, const std::filesystem::path& file) const;

    std::filesystem::path svg_;
    std::string name_;
};

} // namespace partida
