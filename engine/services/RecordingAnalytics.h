/*
 * Holds analytics events in memory so that a caller can inspect them after the code under test has
 * run.
 */
#pragma once

#include "engine/services/AnalyticsService.h"

#include <string>
#include <vector>

namespace partida {

// Keeps the events it is sent, for tests.
class RecordingAnalytics final : public AnalyticsService {
  public:
    struct Event {
        std::string name;
        Parameters parameters;
    };

    // A live view, not a snapshot: later deliveries show up in it and Clear empties it.
    const std::vector<Event>& Events() const { return events_; }
    std::vector<std::string> Names() const;
    int Count(std::string_view name) const;
    void Clear() { events_.clear(); }

  protected:
    void Deliver(std::string_view name, const Parameters& parameters) override;

  private:
    std::vector<Event> events_;
};

} // namespace partida
