#pragma once

#include "engine/services/AnalyticsService.h"

#include <cstddef>
#include <deque>
#include <string>

namespace partida {

// Usage events kept in the browser as JSON lines (AnalyticsLine) in one localStorage item,
// bounded: past the limits the oldest lines go first. A refused write (the browser's quota)
// drops the oldest half and tries once more, then gives up on that event with one error line.
class WebAnalytics final : public AnalyticsService {
  public:
    static constexpr const char* kItem = "partida.analytics";
    static constexpr std::size_t kMaxLines = 500;
    static constexpr std::size_t kMaxBytes = 64 * 1024;

    WebAnalytics();

  protected:
    void Deliver(std::string_view name, const Parameters& parameters) override;

  private:
    void Trim(std::size_t maxLines, std::size_t maxBytes);
    std::string Joined() const;

    std::deque<std::string> lines_;
    std::size_t bytes_ = 0;
    bool reported_ = false;
};

} // namespace partida
