// Other processes, and what the system says of one.
#pragma once

#include <sys/types.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "bench/timing.h"

namespace bench {

/// Runs a program from this one's directory, and kills it when it goes.
class Process {
public:
    Process(const std::string& program, std::vector<std::string> arguments);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    /// Reads its error stream up to a line that starts so, and gives the rest of that line. Throws if it ends first.
    std::string waitForLine(std::string_view start);
    /// How long its main thread has run.
    [[nodiscard]] Seconds mainThreadTime() const;

private:
    std::string program_;
    pid_t id_ = 0;
    std::FILE* errorStream_ = nullptr;
};

/// The most memory that this process has had resident.
[[nodiscard]] double peakMegabytes();

}  // namespace bench
