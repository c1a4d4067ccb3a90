// The service that records named events with text parameters.
#pragma once

#include <map>
#include <string>

namespace platform {

class Analytics {
public:
    using Parameters = std::map<std::string, std::string>;

    virtual ~Analytics() = default;

    virtual void start(const std::string& applicationKey) = 0;
    virtual void logEvent(const std::string& name, const Parameters& parameters) = 0;
};

}  // namespace platform
