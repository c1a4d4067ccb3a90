// Keeps the system's libraries from printing while they probe for devices.
#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace host {

/// Discards the process's error stream for as long as it lives. ALSA alone prints eight lines to say that there is
/// no sound card, which would bury the game's own messages.
class MutedErrorStream {
public:
    MutedErrorStream() : saved_(::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
        if (const int nowhere = saved_ >= 0 ? ::open("/dev/null", O_WRONLY) : -1; nowhere >= 0) {
            ::dup2(nowhere, STDERR_FILENO);
            ::close(nowhere);
        }
    }
    MutedErrorStream(const MutedErrorStream&) = delete;
    MutedErrorStream& operator=(const MutedErrorStream&) = delete;
    ~MutedErrorStream() {
        if (saved_ >= 0) {
            ::dup2(saved_, STDERR_FILENO);
            ::close(saved_);
        }
    }

private:
    int saved_;
};

}  // namespace host
