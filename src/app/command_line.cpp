/*
 * Fills the caller's Options from the command line, runs the program and turns the way it ended
 * into an exit code. The constructor only ties flags to fields; the values arrive while `run`
 * parses, so the Options object must still be alive then and be read only from inside the program
 * that `run` calls. A size or platform that cannot be read is thrown from its parse function as a
 * CLI::ValidationError and ends up in the same handler as an unknown flag.
 */
#include "app/command_line.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <string_view>

namespace app {
namespace {

constexpr int failureCode = 1;
constexpr int usageCode = 2;

constexpr int shortestSide = 64;
constexpr int longestSide = 8192;

std::optional<int> parseSide(std::string_view text) {
    int side = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
    // The whole text has to be the number. "640px" stops at the p and fails, and so do an empty
    // text, a leading space or plus sign, and a number too large for an int.
    const bool isNumber = error == std::errc{} && end == text.data() + text.size();
    return isNumber && side >= shortestSide && side <= longestSide ? std::optional(side) : std::nullopt;
}

// Splits at the first x, so "640x960" gives 640 and 960, while "640x960x2" leaves "960x2" as the
// height and is refused. A missing x and a bad side share the one error below.
host::PixelSize parseSize(std::string_view text) {
    if (const std::size_t cross = text.find('x'); cross != std::string_view::npos) {
        const auto width = parseSide(text.substr(0, cross));
        const auto height = parseSide(text.substr(cross + 1));
        if (width && height) {
            return {*width, *height};
        }
    }
    throw CLI::ValidationError(
        "--size", fmt::format("\"{}\" is not WxH with sides from {} to {}", text, shortestSide, longestSide));
}

platform::SystemOs parseOs(std::string_view text) {
    const std::optional<platform::SystemOs> os = systemOsNamed(text);
    if (!os) {
        throw CLI::ValidationError("--platform",
                                   fmt::format("\"{}\" is none of Mac, Win, Android, iPhone and WinPhone", text));
    }
    return *os;
}

void report(const std::string& program, std::string message) {
    std::ranges::replace(message, '\n', ' ');
    fmt::print(stderr, "{}: {}\n", program, message);
}

}  // namespace

std::optional<platform::SystemOs> systemOsNamed(std::string_view name) {
    // As the phones and the desktop name themselves.
    constexpr std::array<std::pair<std::string_view, platform::SystemOs>, 2> longNames{
        {{"iPhone OS", platform::SystemOs::iPhone}, {"Mac OS X", platform::SystemOs::mac}}};
    // The long names are compared first, then the platforms' own names. Both must match in full,
    // so "iPhone OS 9" finds nothing.
    if (const auto found = std::ranges::find(longNames, name, &decltype(longNames)::value_type::first);
        found != longNames.end()) {
        return found->second;
    }
    const auto found = std::ranges::find(platform::allSystemOs, name, platform::nameOf);
    return found == platform::allSystemOs.end() ? std::nullopt : std::optional(*found);
}

CommandLine::CommandLine(const std::string& program, const std::string& description, Options& options)
    : parser_(description, program) {
    // CLI11 calls `take` during the parse, so whatever it throws passes through `parse` to the
    // handlers in `run`.
    const auto addOption = [this](const char* name, const char* value, const char* help, auto take) {
        parser_.add_option_function<std::string>(name, take, help)->type_name(value);
    };
    parser_.set_version_flag("--version", program + " " DUNMARROW_VERSION);
    addOption("--save-dir", "DIR", "Keep the saved game in this directory",
              [&options](const std::string& text) { options.saveDirectory = text; });
    addOption("--size", "WxH", "Size of the screen in pixels; its shape decides how much is visible",
              [&options](const std::string& text) { options.size = parseSize(text); });
    addOption("--platform", "NAME", "Behave as on Mac (the default), Win, Android, iPhone or WinPhone",
              [&options](const std::string& text) { options.os = parseOs(text); });
    addOption("--settings", "FILE", "Take addresses, keys and service identifiers from this JSON file",
              [&options](const std::string& text) { options.settingsFile = text; });
    // The two flags are bound straight to their fields, with no function between.
    parser_.add_flag("--debug-panel", options.debugPanel, "Show the debug buttons on the title screen");
    parser_.add_flag("--verbose", options.verbose, "Print the console log");
}

int CommandLine::run(int argc, const char* const* argv, const std::function<int()>& program) {
    try {
        parser_.parse(argc, argv);
        return program();
    } catch (const CLI::Success& helpOrVersion) {
        // Help and version requests are thrown too, and CLI::Success is itself a ParseError. It
        // must be caught first, or --help would be reported as a wrong flag with code 2.
        return parser_.exit(helpOrVersion);
    } catch (const CLI::ParseError& error) {
        report(parser_.get_name(), fmt::format("{} (see --help)", error.what()));
        return usageCode;
    } catch (const std::exception& error) {
        report(parser_.get_name(), error.what());
        return failureCode;
    }
}

}  // namespace app
