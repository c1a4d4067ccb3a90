// What the player hears of a save that was put right: its changed keys, gathered in groups of the player's words.
#pragma once

#include <string>
#include <vector>

namespace model {

/// In the order in which a notice names them.
enum class SaveChange {
    name,
    bestTimes,
    dungeons,
    lessons,
    stats,
    wornGear,
    backpack,
    slots,
    stamina,
    missions,
    hints,
    offers,
    settings,
    updates,
    other,
};

/// The groups that hold at least one of the keys, each once, in the order above. Every key falls in one.
[[nodiscard]] std::vector<SaveChange> groupsOf(const std::vector<std::string>& changedKeys);

}  // namespace model
