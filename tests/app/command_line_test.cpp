#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "app/command_line.h"
#include "drive/temporary_directory.h"

namespace app {
namespace {

using testing::HasSubstr;

struct Outcome {
    /// Negative when a signal ended the program.
    int exitCode = 0;
    std::string output;
};

Outcome runShell(const std::string& command) {
    Outcome outcome;
    std::FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    for (int character = 0; (character = std::fgetc(pipe)) != EOF;) {
        outcome.output += static_cast<char>(character);
    }
    const int status = ::pclose(pipe);
    outcome.exitCode = WIFEXITED(status) && WEXITSTATUS(status) < 128 ? WEXITSTATUS(status) : -1;
    return outcome;
}

const std::filesystem::path game = std::filesystem::read_symlink("/proc/self/exe").replace_filename("dunmarrow");

TEST(CommandLine, AnswersHelpAndVersion) {
    for (const auto& [flag, answer] : {std::pair{"--help", "--save-dir"}, {"--version", "dunmarrow 1."}}) {
        const Outcome outcome = runShell(fmt::format("'{}' {}", game.string(), flag));
        EXPECT_EQ(outcome.exitCode, 0);
        EXPECT_THAT(outcome.output, HasSubstr(answer));
    }
}

TEST(CommandLine, APlatformIsKnownByItsShortOrItsLongName) {
    using enum platform::SystemOs;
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
    const std::filesystem::path gameWithoutData = scratch.path() / "bin/dunmarrow";
    std::filesystem::create_directories(gameWithoutData.parent_path());
    std::filesystem::copy_file(game, gameWithoutData);

    const struct {
        const char* environment = "";
        std::filesystem::path program = game;
        const char* flags = "";
        const char* reason;
    } cases[] = {
        {.flags = "--fullscreen", .reason = "--fullscreen"},
        {.flags = "--size 384", .reason = "--size"},
        {.flags = "--size 0x680", .reason = "--size"},
        {.flags = "--platform Amiga", .reason = "Amiga"},
        {.flags = "--settings absent.json", .reason = "absent.json"},
        {.flags = "--settings /", .reason = "settings file"},
        {.program = gameWithoutData, .reason = "data"},
        {.environment = "SDL_VIDEODRIVER=dummy", .reason = "OpenGL"},
        {.environment = "SDL_VIDEODRIVER=x11 DISPLAY=", .reason = "display"},
    };
    for (const auto& [environment, program, flags, reason] : cases) {
        const Outcome outcome = runShell(fmt::format("{} timeout 60 '{}' --save-dir '{}' {}", environment,
                                                     program.string(), scratch.path().string(), flags));
        EXPECT_GT(outcome.exitCode, 0) << reason;
        EXPECT_THAT(outcome.output, HasSubstr(reason));
        EXPECT_EQ(std::ranges::count(outcome.output, '\n'), 1) << outcome.output;
    }
}

}  // namespace
}  // namespace app
