// The flags that the game and its test tools share, and how all of them report a failure.
#pragma once

#include <CLI/CLI.hpp>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "app/options.h"

namespace app {

/// One of the five platforms, also by the longer names that some systems give themselves ("iPhone OS", "Mac OS X").
[[nodiscard]] std::optional<platform::SystemOs> systemOsNamed(std::string_view name);

class CommandLine {
public:
    CommandLine(const std::string& program, const std::string& description, Options& options);

    /// For a program's own flags.
    [[nodiscard]] CLI::App& parser() { return parser_; }

    /// Reads the flags, runs `program` and gives its exit code. A wrong flag, or whatever the program throws,
    /// becomes one line on the error stream and a code other than 0.
    [[nodiscard]] int run(int argc, const char* const* argv, const std::function<int()>& program);

private:
    CLI::App parser_;
};

}  // namespace app
