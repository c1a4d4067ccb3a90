// Other processes, and what the system says of one.
#pragma once

#include <sys/types.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "bench/timing.h"

namespace bench {

/// Runs a program from this one's directory, and kills it when it goes.
class Process {
public:
    /// The environment is this one's, with the variables given here set so.
    Process(const std::string& program, std::vector<std::string> arguments,
            const std::vector<std::pair<std::string, std::string>>& variables = {});
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    /// Reads its error stream up to a line that starts so, and gives the rest of that line. Throws if it ends first.
    std::string waitForLine(std::string_view start);
    /// How long its main thread has run.
    [[nodiscard]] Seconds mainThreadTime() const;
    /// How long all its threads together have run.
    [[nodiscard]] Seconds processorTime() const;

private:
    std::string program_;
    pid_t id_ = 0;
    std::FILE* errorStream_ = nullptr;
};

/// The most memory that this process has had resident.
[[nodiscard]] double peakMegabytes();

}  // namespace bench
