/*
 * Turns resource paths into files under the root and reads them as text or as pictures with their
 * natural size. LoadPicture asks the cache first, then Resolve, then tries each file type. Only
 * pictures that loaded are cached, so a missing one is searched for again on each request. The
 * asynchronous forms run the plain ones when the awaiting task resumes; they capture this, so the
 * store must outlive them.
 */
#include "engine/resources/ResourceStore.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <sstream>

namespace partida {

namespace fs = std::filesystem;

namespace {

std::optional<std::string> ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    // An empty file puts nothing into the stream, and the result is an empty string, not nullopt.
    out << in.rdbuf();
    return out.str();
}

float SvgLength(const std::string& svg, const std::string& attribute) {
    const auto tag = svg.find("<svg");
    if (tag == std::string::npos) return 0.0f;
    const auto end = svg.find('>', tag);
    // Only the opening tag is searched, so the width of a shape inside the drawing is not taken
    // for the picture's.
    const std::string head =
        svg.substr(tag, end == std::string::npos ? std::string::npos : end - tag);
    // The leading space keeps "width" from matching inside "stroke-width".
    const std::string key = " " + attribute + "=\"";
    const auto at = head.find(key);
    if (at == std::string::npos) return 0.0f;
    try {
        // stof stops at the first character that is not part of the number, so "24px" gives 24;
        // text without a leading number throws and gives 0.
        return std::stof(head.substr(at + key.size()));
    } catch (...) {
        return 0.0f;
    }
}

// A PNG has its width at byte 16 and its height at byte 20, after the signature and the header
// chunk's length and type. Shorter input gives 0 by 0.
std::array<float, 2> PngSize(const std::string& bytes) {
    if (bytes.size() < 24) return {0.0f, 0.0f};
    auto word = [&](std::size_t at) {
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            // The most significant byte comes first: 0, 0, 1, 44 gives 1 * 256 + 44 = 300. Without
            // the unsigned cast, a byte from 128 up could turn negative and set the higher bits.
            value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
        }
        return static_cast<float>(value);
    };
    return {word(16), word(20)};
}

} // namespace

ResourceStore::ResourceStore(fs::path root) : root_(std::move(root)) {}

fs::path ResourceStore::FindRoot(const fs::path& programPath) {
    std::error_code error;
    // The program's own file, wherever it was started from (argv[0] may be a bare name).
    fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (error) program = fs::weakly_canonical(programPath, error);
    const fs::path folder = program.parent_path();
    // In a build tree, then in an installed prefix (bin/ beside share/partida/).
    for (const fs::path& candidate :
         {folder / "resources", folder.parent_path() / "share" / "partida" / "resources"}) {
        if (fs::is_directory(candidate, error)) return candidate;
    }
    // The last resort is returned without a check that it exists.
    return fs::path(PARTIDA_SOURCE_RESOURCES);
}

std::optional<fs::path> ResourceStore::Resolve(std::string_view path) const {
    const fs::path relative{std::string(path)};
    // Whole path parts are compared, so "a..b" passes, while "a/../b" is refused although it would
    // stay under the root.
    const bool climbs = std::any_of(relative.begin(), relative.end(),
                                    [](const fs::path& part) { return part == ".."; });
    if (path.empty() || relative.is_absolute() || relative.has_root_name() || climbs) {
        Log::Error("Resource path refused: " + std::string(path));
        return std::nullopt;
    }
    return root_ / relative;
}

std::optional<std::string> ResourceStore::LoadText(std::string_view path) {
    const auto base = Resolve(path);
    if (!base) return std::nullopt;
    fs::path file = *base;
    // Appending keeps dots in the name: "v1.2" becomes "v1.2.json", where replace_extension would
    // give "v1.json".
    file += ".json";
    return ReadFile(file);
}

PicturePtr ResourceStore::LoadPicture(std::string_view path) {
    if (const auto cached = pictures_.find(path); cached != pictures_.end()) return cached->second;
    const auto base = Resolve(path);
    if (!base) return nullptr;
    return LoadPictureFile(std::string(path), *base);
}

PicturePtr ResourceStore::LoadPictureFile(const std::string& path, const fs::path& base) {
    // The SVG is tried first and wins when both files exist.
    for (const auto format : {Picture::Format::Svg, Picture::Format::Png}) {
        fs::path file = base;
        file += format == Picture::Format::Svg ? ".svg" : ".png";
        std::error_code error;
        if (!fs::is_regular_file(file, error)) continue;
        const auto bytes = ReadFile(file);
        if (!bytes) continue;
        std::array<float, 2> size{0.0f, 0.0f};
        if (format == Picture::Format::Svg) {
            size = {SvgLength(*bytes, "width"), SvgLength(*bytes, "height")};
        } else {
            size = PngSize(*bytes);
        }
        // A picture whose size could not be read still loads, with 0 for the unknown lengths.
        auto picture = std::make_shared<const Picture>(path, file, format, size[0], size[1]);
        pictures_.emplace(path, picture);
        return picture;
    }
    return nullptr;
}

std::vector<PicturePtr> ResourceStore::LoadAllPictures(std::string_view folder) {
    std::vector<PicturePtr> pictures;
    const auto base = Resolve(folder);
    std::error_code error;
    if (!base || !fs::is_directory(*base, error)) return pictures;
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(*base, error)) {
        const auto extension = entry.path().extension();
        if (!entry.is_regular_file() || (extension != ".svg" && extension != ".png")) continue;
        const std::string stem = entry.path().stem().string();
        // "card.svg" and "card.png" share the stem "card", which is listed once, so the picture is
        // not returned twice.
        if (std::find(names.begin(), names.end(), stem) == names.end()) names.push_back(stem);
    }
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return NaturalLess(a, b); });
    std::string prefix(folder);
    // "Avatars" and "Avatars/" thus lead to the same cache keys.
    if (!prefix.empty() && prefix.back() != '/') prefix += '/';
    for (const std::string& name : names) {
        if (auto picture = LoadPicture(prefix + name)) pictures.push_back(std::move(picture));
    }
    return pictures;
}

AsyncLoad<std::optional<std::string>> ResourceStore::LoadTextAsync(std::string path) {
    // The closure owns the path, since the parameter is gone by the time the load runs.
    return AsyncLoad<std::optional<std::string>>(
        [this, path = std::move(path)] { return LoadText(path); });
}

AsyncLoad<PicturePtr> ResourceStore::LoadPictureAsync(std::string path) {
    return AsyncLoad<PicturePtr>([this, path = std::move(path)] { return LoadPicture(path); });
}

AsyncLoad<std::vector<PicturePtr>> ResourceStore::LoadAllPicturesAsync(std::string folder) {
    return AsyncLoad<std::vector<PicturePtr>>(
        [this, folder = std::move(folder)] { return LoadAllPictures(folder); });
}

bool ResourceStore::NaturalLess(std::string_view a, std::string_view b) {
    std::size_t i = 0;
    std::size_t j = 0;
    auto digit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    while (i < a.size() && j < b.size()) {
        if (digit(a[i]) && digit(b[j])) {
            std::size_t ei = i;
            std::size_t ej = j;
            while (ei < a.size() && digit(a[ei]))
                ++ei;
            while (ej < b.size() && digit(b[ej]))
                ++ej;
            std::string_view na = a.substr(i, ei - i);
            std::string_view nb = b.substr(j, ej - j);
            // Leading zeros do not count, but one digit stays, so "000" compares as "0".
            while (na.size() > 1 && na.front() == '0')
                na.remove_prefix(1);
            while (nb.size() > 1 && nb.front() == '0')
                nb.remove_prefix(1);
            // Without leading zeros the longer run is the larger number: "9" comes before "10" as
            // 1 < 2. Nothing is converted to an integer, so long runs cannot overflow.
            if (na.size() != nb.size()) return na.size() < nb.size();
            if (na != nb) return na < nb;
            i = ei;
            j = ej;
            continue;
        }
        if (a[i] != b[j]) return a[i] < b[j];
        ++i;
        ++j;
    }
    // One name ran out first, and the one with less left comes first: "a" before "a1". "a01" and
    // "a1" both end here with nothing left, so neither is less.
    return a.size() - i < b.size() - j;
}

} // namespace partida
