#pragma once

#include "engine/resources/AsyncLoad.h"
#include "engine/resources/Picture.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace partida {

using PicturePtr = std::shared_ptr<const Picture>;

// Read-only content under one root folder. Paths are relative, use "/" and carry no extension:
// texts are "<path>.json", pictures "<path>.svg" or "<path>.png". A path that is absolute or
// contains ".." is refused with an error line. Pictures are kept for the run.
class ResourceStore {
  public:
    explicit ResourceStore(std::filesystem::path root);

    // The content folder of the running program (`programPath` when its own file cannot be
    // found): "resources" next to it (a build tree), else "../share/partida/resources" (an
    // installed prefix), else the source tree's folder the program was built from.
    static std::filesystem::path FindRoot(const std::filesystem::path& programPath);

    const std::filesystem::path& Root() const { return root_; }

    std::optional<std::string> LoadText(std::string_view path);
    PicturePtr LoadPicture(std::string_view path);
    // Every picture directly inside `folder`, in natural name order ("2" before "10").
    std::vector<PicturePtr> LoadAllPictures(std::string_view folder);

    AsyncLoad<std::optional<std::string>> LoadTextAsync(std::string path);
    AsyncLoad<PicturePtr> LoadPictureAsync(std::string path);
    AsyncLoad<std::vector<PicturePtr>> LoadAllPicturesAsync(std::string folder);

    // "a2" < "a10": digit runs compare by value.
    static bool NaturalLess(std::string_view a, std::string_view b);

  private:
    std::optional<std::filesystem::path> Resolve(std::string_view path) const;
    PicturePtr LoadPictureFile(const std::string& path, const std::filesystem::path& base);

    std::filesystem::path root_;
    std::map<std::string, PicturePtr, std::less<>> pictures_;
};

} // namespace partida
