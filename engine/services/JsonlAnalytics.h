#pragma once

#include "engine/services/AnalyticsService.h"

#include <filesystem>

namespace partida {

// Appends each event as one JSON object per line, e.g.
// {"name":"ExitBoard_classic","params":{"minutes":1.5}}
class JsonlAnalytics final : public AnalyticsService {
  public:
    explicit JsonlAnalytics(std::filesystem::path file);

    // The line written for an event (shortest float text that reads back the same value).
    static std::string FormatLine(std::string_view name, const Parameters& parameters);

  protected:
    void Deliver(std::string_view name, const Parameters& parameters) override;

  private:
    std::filesystem::path file_;
};

} // namespace partida
