// What the driver can tell of the running game, as JSON.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "drive/driver.h"

namespace drive {

/// The scene, its texts and touch targets, and the live counts. Boxes are given by centre and size.
[[nodiscard]] nlohmann::ordered_json reportScreen(Driver& driver);

/// The player record as it would be saved.
[[nodiscard]] nlohmann::ordered_json reportRecord(Driver& driver);

}  // namespace drive
