#pragma once

#include "engine/services/AnalyticsService.h"

#include <filesystem>
#include <memory>
#include <string>

namespace partida {

// Appends each event as one JSON object per line (AnalyticsLine).
// The file is opened and written by a writer thread, so a slow or stalled disk never holds up
// a frame; only a regular file is written (a FIFO, a device or a link is refused). A failure is
// logged once, on the main thread, with the next event. Going away hands the writer what is
// queued and waits for it half a second at most.
class JsonlAnalytics final : public AnalyticsService {
  public:
    explicit JsonlAnalytics(std::filesystem::path file);
    ~JsonlAnalytics() override;
    JsonlAnalytics(const JsonlAnalytics&) = delete;
    JsonlAnalytics& operator=(const JsonlAnalytics&) = delete;

  protected:
    void Deliver(std::string_view name, const Parameters& parameters) override;

  private:
    class Writer;
    std::shared_ptr<Writer> writer_;
};

} // namespace partida
