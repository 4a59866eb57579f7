#pragma once

#include <filesystem>
#include <string>

namespace partida {

// A picture resource: the engine keeps its identity and natural size; backends decode and
// draw it. Shared and immutable once loaded.
class Picture {
  public:
    enum class Format { Svg, Png };

    Picture(std::string resourcePath, std::filesystem::path file, Format format, float width,
            float height);

    // The last part of the resource path, e.g. "avatar03" for "Avatars/avatar03".
    const std::string& Name() const { return name_; }
    const std::string& ResourcePath() const { return resourcePath_; }
    const std::filesystem::path& File() const { return file_; }
    Format FileFormat() const { return format_; }
    float Width() const { return width_; }
    float Height() const { return height_; }

  private:
    std::string resourcePath_;
    std::string name_;
    std::filesystem::path file_;
    Format format_;
    float width_;
    float height_;
};

} // namespace partida
