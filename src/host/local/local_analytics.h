// An analytics service that keeps its events on this machine, in memory.
#pragma once

#include <optional>
#include <vector>

#include "platform/analytics.h"

namespace host {

class LocalAnalytics final : public platform::Analytics {
public:
    struct Event {
        std::string name;
        Parameters parameters;

        bool operator==(const Event&) const = default;
    };

    std::optional<std::string> applicationKey;
    /// Also those sent before the start, or without one.
    std::vector<Event> events;

    void start(const std::string& key) override { applicationKey = key; }
    void logEvent(const std::string& name, const Parameters& parameters) override {
        events.push_back({name, parameters});
    }
};

}  // namespace host
