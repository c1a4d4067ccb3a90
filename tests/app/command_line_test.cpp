/*
 * Starts the real game through the shell and checks its exit code and what it prints; the platform
 * names alone are tested by a direct call. runShell collects both output streams into one text, so
 * a test sees everything the program says. The last test goes through a table of bad flags, files
 * and environments, and expects a single line with the reason for each.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "app/command_line.h"
#include "base/text.h"
#include "drive/temporary_directory.h"
#include "model/input_vars.h"

namespace app {
namespace {

using testing::HasSubstr;

struct Outcome {
    /// Negative when a signal ended the program.
    int exitCode = 0;
    std::string output;
};

// Blocks until the command has closed its output and ended.
Outcome runShell(const std::string& command) {
    Outcome outcome;
    // Errors are sent into the same pipe, since popen reads only the standard output.
    std::FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    // An int, so that EOF stays distinct from a byte of value 255.
    for (int character = 0; (character = std::fgetc(pipe)) != EOF;) {
        outcome.output += static_cast<char>(character);
    }
    const int status = ::pclose(pipe);
    // A shell reports a command ended by a signal as 128 plus the signal's number: a segmentation
    // fault, signal 11, arrives as 139 and becomes -1. Ordinary codes below 128 pass unchanged.
    outcome.exitCode = WIFEXITED(status) && WEXITSTATUS(status) < 128 ? WEXITSTATUS(status) : -1;
    return outcome;
}

// Looks for the game in the folder of the running test program, so the working directory does not
// matter.
const std::filesystem::path game = std::filesystem::read_symlink("/proc/self/exe").replace_filename("dunmarrow");

TEST(CommandLine, AnswersHelpAndTheVersionThatTheGameShows) {
    const Outcome help = runShell(fmt::format("'{}' --help", game.string()));
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_THAT(help.output, HasSubstr("--save-dir"));

    const model::VersionTable versions = model::InputVars{}.gameVersion;
    // Stops the test here if either entry is missing, because both are dereferenced below.
    ASSERT_TRUE(versions.android && versions.iPhone);
    // The game prints one number for both platforms, so the two entries have to agree.
    EXPECT_EQ(versions.android->number, versions.iPhone->number);
    const Outcome version = runShell(fmt::format("'{}' --version", game.string()));
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.output, fmt::format("dunmarrow {}\n", base::numberText(versions.android->number)));
}

TEST(CommandLine, APlatformIsKnownByItsShortOrItsLongName) {
    using enum platform::SystemOs;
    // Names are matched by exact case: "iPhone" is known and "iphone" is not.
    const std::pair<std::string_view, std::optional<platform::SystemOs>> cases[]{
        {"Android", android}, {"Win", win},       {"WinPhone", winPhone},   {"iPhone OS", iPhone},
        {"Mac OS X", mac},    {"iPhone", iPhone}, {"iphone", std::nullopt}, {"Linux", std::nullopt},
    };
    for (const auto& [name, os] : cases) {
        EXPECT_EQ(systemOsNamed(name), os) << name;
    }
}

TEST(CommandLine, WhateverStopsTheStartGivesOneClearLine) {
    const drive::TemporaryDirectory scratch;
    // A copy of the program in a folder of its own, with no game data beside it.
    const std::filesystem::path gameWithoutData = scratch.path() / "bin/dunmarrow";
    std::filesystem::create_directories(gameWithoutData.parent_path());
    std::filesystem::copy_file(game, gameWithoutData);
    // Serves twice: as a file where a folder is needed, and as settings with broken JSON. The
    // space in its name also tries out the quoting.
    const std::filesystem::path aFile = scratch.path() / "a file";
    std::ofstream(aFile) << "{";
    const std::filesystem::path empty = scratch.path() / "empty.json";
    // Only white space, which has to count as empty and not as broken JSON.
    std::ofstream(empty) << " \n";
    const std::filesystem::path wrongKind = scratch.path() / "wrong.json";
    // Valid JSON with a number where a text is expected, so the fault lies in the setting's type
    // alone.
    std::ofstream(wrongKind) << R"({"social": {"twitterWeb": 7}})";

    constexpr int usage = 2;
    // The defaults let each case name only what differs from a normal start. An empty saves path
    // stands for the scratch folder, and code 1 for any failure that is not a wrong use of the
    // flags.
    const struct {
        const char* environment = "";
        std::filesystem::path program = game;
        std::filesystem::path saves;
        std::string flags;
        std::string reason;
        int code = 1;
    } cases[] = {
        {.flags = "--fullscreen", .reason = "--fullscreen", .code = usage},
        {.flags = "--size 384", .reason = "--size", .code = usage},
        {.flags = "--size 0x680", .reason = "--size", .code = usage},
        {.flags = "--platform Amiga", .reason = "Amiga", .code = usage},
        {.saves = aFile, .reason = fmt::format("cannot keep saved games in {}: it is a file", aFile.string())},
        {.saves = aFile / "saves", .reason = "the folder cannot be made (Not a directory)"},
        {.flags = "--settings absent.json", .reason = "absent.json: there is no such file"},
        {.flags = "--settings /", .reason = "settings file /: it is a folder"},
        {.flags = fmt::format("--settings '{}'", empty.string()), .reason = empty.string() + ": it is empty"},
        {.flags = fmt::format("--settings '{}'", aFile.string()), .reason = ": it is not valid JSON (line 1)"},
        {.flags = fmt::format("--settings '{}'", wrongKind.string()),
         .reason = R"(: the setting "social.twitterWeb" must be a text)"},
        {.program = gameWithoutData, .reason = "data"},
        {.environment = "SDL_VIDEODRIVER=dummy", .reason = "OpenGL"},
        {.environment = "SDL_VIDEODRIVER=x11 DISPLAY=", .reason = "display"},
    };
    for (const auto& [environment, program, saves, flags, reason, code] : cases) {
        // The environment settings stand before timeout, which passes them on to the game. A start
        // that wrongly succeeds would keep running; after 60 seconds timeout ends it with 124,
        // which matches neither expected code.
        const Outcome outcome =
            runShell(fmt::format("{} timeout 60 '{}' --save-dir '{}' {}", environment, program.string(),
                                 (saves.empty() ? scratch.path() : saves).string(), flags));
        EXPECT_EQ(outcome.exitCode, code) << reason;
        EXPECT_THAT(outcome.output, HasSubstr(reason));
        // One line break in both streams together: the reason is given once, with nothing else
        // around it.
        EXPECT_EQ(std::ranges::count(outcome.output, '\n'), 1) << outcome.output;
    }
}

}  // namespace
}  // namespace app
