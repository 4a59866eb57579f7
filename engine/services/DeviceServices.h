#pragma once

#include "engine/services/SafeAreaRect.h"
#include "engine/services/ScreenOrientation.h"

#include <string>
#include <string_view>

namespace partida {

// What the game asks of the device it runs on.
class DeviceServices {
  public:
    static constexpr const char* kPackageIdentifier = "org.partida.app";

    virtual ~DeviceServices() = default;

    // Hands the link to the system; never through a shell. The outcome is not reported.
    virtual void OpenUrl(std::string_view url) = 0;
    virtual std::string AppVersion() const = 0;
    virtual std::string PackageIdentifier() const { return kPackageIdentifier; }
    virtual void Vibrate() = 0;
    virtual SafeAreaRect SafeArea() const = 0;
    virtual ScreenOrientation Orientation() const = 0;
    // Case mapping of the device's culture: simple mapping, one character to one.
    virtual std::string ToUpper(std::string_view text) const = 0;
    virtual std::string ToLower(std::string_view text) const = 0;
};

} // namespace partida
