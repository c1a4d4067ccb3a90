// The console log: plain lines without levels, silent until somebody listens.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>
#include <utility>

namespace base {

class Log {
public:
    /// Receives each line without its line break.
    using Sink = std::function<void(std::string_view)>;

    Log() = default;
    explicit Log(Sink sink) : sink_(std::move(sink)) {}

    /// Formats nothing while the log is silent.
    template <typename... Args>
    void line(fmt::format_string<Args...> format, Args&&... args) const {
        if (sink_) {
            sink_(fmt::format(format, std::forward<Args>(args)...));
        }
    }

private:
    Sink sink_;
};

}  // namespace base
