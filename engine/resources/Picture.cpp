/*
 * Stores what it is given and derives the name: the part after the last slash, or the whole path
 * when there is none.
 */
#include "engine/resources/Picture.h"

namespace partida {

Picture::Picture(std::string resourcePath, std::filesystem::path file, Format format, float width,
                 float height)
    : resourcePath_(std::move(resourcePath)), file_(std::move(file)), format_(format),
      width_(width), height_(height) {
    const auto slash = resourcePath_.find_last_of('/');
    name_ = slash == std::string::npos ? resourcePath_ : resourcePath_.substr(slash + 1);
}

} // namespace partida
