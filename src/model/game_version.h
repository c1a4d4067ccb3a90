// Versions of the game, and what the update check remembers between runs.
#pragma once

#include <optional>

#include "model/common.h"

namespace model {

struct VersionEntry {
    double number = 0;
    bool updateRequired = false;
    Seconds grace{};  ///< From the first sight of this version until the update is due.

    bool operator==(const VersionEntry&) const = default;
};

/// One entry for each platform that has an app store.
struct VersionTable {
    std::optional<VersionEntry> android;
    std::optional<VersionEntry> iPhone;
};

struct GameVersionState {
    WallTime lastCheckTime;  ///< Of the last completed download.
    bool currentlyDownLoading = false;
    bool downloadFailed = false;  ///< Until the next check has reported it.
    WallTime updateFoundTime;
    std::optional<VersionEntry> version;  ///< The newest seen; absent on a desktop until the first check.

    bool operator==(const GameVersionState&) const = default;
};

}  // namespace model
