#pragma once

#include "engine/services/SafeAreaRect.h"
#include "engine/services/ScreenOrientation.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace partida {

// What the game asks of the device it runs on.
class DeviceServices {
  public:
    static constexpr const char* kPackageIdentifier = "org.partida.app";

    virtual ~DeviceServices() = default;

    // Whether a link reached something that opens it.
    using LinkOutcome = std::function<void(bool opened)>;

    // Hands the link to the system, never through a shell. `outcome` (may be empty) hears on
    // the main thread, at the start of a later frame, whether the link could be opened.
    virtual void OpenUrl(std::string_view url, LinkOutcome outcome) = 0;
    virtual std::string AppVersion() const = 0;
    virtual std::string PackageIdentifier() const { return kPackageIdentifier; }
    virtual void Vibrate() = 0;
    virtual SafeAreaRect SafeArea() const = 0;
    virtual ScreenOrientation Orientation() const = 0;
    // Case mapping of the device's culture: simple mapping, one character to one.
    virtual std::string ToUpper(std::string_view text) const = 0;
    virtual std::string ToLower(std::string_view text) const = 0;
    // Boundaries of user-perceived characters (an accented letter, a flag, an emoji sequence)
    // as byte offsets into UTF-8: the next one after `at`, and the last one before it.
    virtual std::size_t NextGrapheme(std::string_view text, std::size_t at) const = 0;
    virtual std::size_t PreviousGrapheme(std::string_view text, std::size_t at) const = 0;
};

} // namespace partida
