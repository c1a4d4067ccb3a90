/*
 * Starts a program with its error stream tied to a pipe, reads that stream line by line, and takes
 * running times and peak memory from /proc. A Process owns both the child and the reading end of
 * the pipe from its constructor to its destructor. The processor times can be asked for only while
 * the child has not been reaped, which the destructor does.
 */
#include "bench/process.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace bench {
namespace {

/// The time in the program and that in the kernel follow thirteen other fields.
Seconds processorTimeIn(const std::string& statFile) {
    std::ifstream file(statFile);
    std::string field;
    // Fields are split at white space, so the program's name, which is the second field, must
    // contain none.
    for (int skipped = 0; skipped < 13; ++skipped) {
        file >> field;
    }
    double user = 0;
    double kernel = 0;
    if (!(file >> user >> kernel)) {
        throw std::runtime_error("cannot read " + statFile);
    }
    // Both are in clock ticks: at 100 ticks a second, 150 and 50 make 2 seconds.
    return Seconds((user + kernel) / ::sysconf(_SC_CLK_TCK));
}

std::vector<std::string> environmentWith(const std::vector<std::pair<std::string, std::string>>& variables) {
    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string_view text(*entry);
        // The equals sign keeps a variable named A from also replacing one named AB.
        const bool isReplaced = std::ranges::any_of(
            variables, [&](const auto& variable) { return text.starts_with(variable.first + "="); });
        if (!isReplaced) {
            environment.emplace_back(text);
        }
    }
    for (const auto& [name, value] : variables) {
        environment.push_back(name + "=" + value);
    }
    return environment;
}

// The pointers lead into the words themselves, so these must stay alive and unchanged until the
// spawn is done. The null at the end marks where the list stops.
std::vector<char*> pointersTo(std::vector<std::string>& words) {
    std::vector<char*> pointers;
    for (std::string& word : words) {
        pointers.push_back(word.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

Process::Process(const std::string& program, std::vector<std::string> arguments,
                 const std::vector<std::pair<std::string, std::string>>& variables)
    : program_(std::filesystem::read_symlink("/proc/self/exe").replace_filename(program)) {
    arguments.insert(arguments.begin(), program_);
    std::vector<char*> words = pointersTo(arguments);
    std::vector<std::string> environment = environmentWith(variables);
    std::vector<char*> environmentWords = pointersTo(environment);

    std::array<int, 2> ends{};
    // Both ends close when the child's program starts. Only the copy made as its error stream
    // stays open, since dup2 does not pass the flag on.
    if (::pipe2(ends.data(), O_CLOEXEC) != 0) {
        throw std::system_error(errno, std::generic_category(), "cannot open a pipe");
    }
    const auto [reading, writing] = ends;
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_adddup2(&actions, writing, STDERR_FILENO);
    // Returns the error instead of setting errno. The writing end is closed here in either case,
    // or reading would never come to an end after the child is gone.
    const int error = ::posix_spawn(&id_, program_.c_str(), &actions, nullptr, words.data(), environmentWords.data());
    ::posix_spawn_file_actions_destroy(&actions);
    ::close(writing);
    // No destructor runs when a constructor throws, so the reading end has to be closed by hand.
    if (error != 0) {
        ::close(reading);
        throw std::system_error(error, std::generic_category(), "cannot start " + program_);
    }
    errorStream_ = ::fdopen(reading, "r");
}

// Waiting after the kill leaves no zombie behind. A child that has already ended keeps its id
// until then, so the signal cannot hit another process.
Process::~Process() {
    ::kill(id_, SIGKILL);
    ::waitpid(id_, nullptr, 0);
    std::fclose(errorStream_);
}

std::string Process::waitForLine(std::string_view start) {
    std::array<char, 1024> line{};
    while (std::fgets(line.data(), line.size(), errorStream_) != nullptr) {
        if (std::string_view(line.data()).starts_with(start)) {
            // The rest still ends in its newline, which std::stod ignores.
            return line.data() + start.size();
        }
    }
    // At the end of the stream fgets leaves the buffer as it was, so the message shows the last
    // line read.
    throw std::runtime_error(fmt::format("{} ended before \"{}\" with: {}", program_, start, line.data()));
}

Seconds Process::mainThreadTime() const {
    return processorTimeIn(fmt::format("/proc/{0}/task/{0}/stat", id_));
}

Seconds Process::processorTime() const {
    return processorTimeIn(fmt::format("/proc/{}/stat", id_));
}

double peakMegabytes() {
    constexpr std::string_view label = "VmHWM:";
    std::ifstream file("/proc/self/status");
    for (std::string line; std::getline(file, line);) {
        if (line.starts_with(label)) {
            // The system counts in units of 1024 bytes: 250000 of them are 256 megabytes.
            return std::stod(line.substr(label.size())) * 1024 / 1e6;
        }
    }
    throw std::runtime_error("the system does not tell the peak memory");
}

}  // namespace bench
