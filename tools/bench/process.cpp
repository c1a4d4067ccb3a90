#include "bench/process.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace bench {

Process::Process(const std::string& program, std::vector<std::string> arguments)
    : program_(std::filesystem::read_symlink("/proc/self/exe").replace_filename(program)) {
    std::vector<char*> words{program_.data()};
    for (std::string& argument : arguments) {
        words.push_back(argument.data());
    }
    words.push_back(nullptr);

    std::array<int, 2> ends{};
    if (::pipe2(ends.data(), O_CLOEXEC) != 0) {
        throw std::system_error(errno, std::generic_category(), "cannot open a pipe");
    }
    const auto [reading, writing] = ends;
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_adddup2(&actions, writing, STDERR_FILENO);
    const int error = ::posix_spawn(&id_, program_.c_str(), &actions, nullptr, words.data(), environ);
    ::posix_spawn_file_actions_destroy(&actions);
    ::close(writing);
    if (error != 0) {
        ::close(reading);
        throw std::system_error(error, std::generic_category(), "cannot start " + program_);
    }
    errorStream_ = ::fdopen(reading, "r");
}

Process::~Process() {
    ::kill(id_, SIGKILL);
    ::waitpid(id_, nullptr, 0);
    std::fclose(errorStream_);
}

std::string Process::waitForLine(std::string_view start) {
    std::array<char, 1024> line{};
    while (std::fgets(line.data(), line.size(), errorStream_) != nullptr) {
        if (std::string_view(line.data()).starts_with(start)) {
            return line.data() + start.size();
        }
    }
    throw std::runtime_error(fmt::format("{} ended before \"{}\" with: {}", program_, start, line.data()));
}

Seconds Process::mainThreadTime() const {
    std::ifstream file(fmt::format("/proc/{0}/task/{0}/stat", id_));
    std::string field;
    // The time in the program and that in the kernel follow thirteen other fields.
    for (int skipped = 0; skipped < 13; ++skipped) {
        file >> field;
    }
    double user = 0;
    double kernel = 0;
    file >> user >> kernel;
    return Seconds((user + kernel) / ::sysconf(_SC_CLK_TCK));
}

double peakMegabytes() {
    constexpr std::string_view label = "VmHWM:";
    std::ifstream file("/proc/self/status");
    for (std::string line; std::getline(file, line);) {
        if (line.starts_with(label)) {
            return std::stod(line.substr(label.size())) * 1024 / 1e6;
        }
    }
    throw std::runtime_error("the system does not tell the peak memory");
}

}  // namespace bench
