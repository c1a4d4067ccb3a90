// The keys of the save file that are formed from a name, for its writer and its reader alike.
#pragma once

#include <array>
#include <string>
#include <utility>

#include "base/text.h"
#include "model/player_info.h"

namespace model::saveKeys {

[[nodiscard]] inline std::string character(Raider raider) {
    return "character" + base::firstToUpper(nameOf(raider));
}

// A kind named "normal" gives "normalDungeonList". Changing the suffix would leave existing lists
// unfound, and the reader skips a list that it cannot find.
[[nodiscard]] inline std::string dungeonList(DungeonKind kind) {
    return std::string(nameOf(kind)) + "DungeonList";
}

[[nodiscard]] inline std::string dungeonTimes(DungeonKind kind) {
    return std::string(nameOf(kind)) + "DungeonTimes";
}

// Pairs each key with the member it fills, so the reader can loop with `purchase.*field`. The size
// must match the rows: a larger one would add entries with an empty key and a null member pointer.
inline constexpr std::array<std::pair<std::string_view, std::string PurchaseRecord::*>, 9> purchaseFields{{
    {"productIdentifier", &PurchaseRecord::productIdentifier},
    {"state", &PurchaseRecord::state},
    {"signature", &PurchaseRecord::signature},
    {"originalReceipt", &PurchaseRecord::originalReceipt},
    {"originalIdentifier", &PurchaseRecord::originalIdentifier},
    {"originalDate", &PurchaseRecord::originalDate},
    {"consumedReceipt", &PurchaseRecord::consumedReceipt},
    {"consumedIdentifier", &PurchaseRecord::consumedIdentifier},
    {"consumedDate", &PurchaseRecord::consumedDate},
}};

}  // namespace model::saveKeys
