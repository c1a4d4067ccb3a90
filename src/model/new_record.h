// The record that every player starts from.
#pragma once

#include <string>

#include "model/player_info.h"
#include "model/tuning.h"
#include "platform/system_os.h"

namespace model {

struct NewRecordOptions {
    std::string name;
    std::string language = "english";
    platform::SystemOs systemOs = platform::SystemOs::mac;
    WallTime now;
};

/// Every default, but no dungeon lists, gear or stats yet: `buildNewPlayer` adds those.
[[nodiscard]] PlayerInfo getPlayerInfo(const NewRecordOptions& options, const Tuning& tuning);

}  // namespace model
