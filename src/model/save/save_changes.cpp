/*
 * Sorts the paths of changed save keys into the groups that a notice names. groupsOf asks groupOf
 * for the group of each path, which scans the table for the longest entry that begins it, then
 * drops repeats and puts the groups in enum order. A path that no entry begins falls in the group
 * other.
 */
#include "model/save/save_changes.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace model {
namespace {

/// A key's group is that of the longest entry that begins it, as a whole word of the path.
constexpr std::array<std::pair<std::string_view, SaveChange>, 41> groupOfKey{{
    {"name", SaveChange::name},
    {"normalDungeonTimes", SaveChange::bestTimes},
    {"tollDungeonTimes", SaveChange::bestTimes},
    {"specialDungeonTimes", SaveChange::bestTimes},
    {"normalDungeonList", SaveChange::dungeons},
    {"tollDungeonList", SaveChange::dungeons},
    {"specialDungeonList", SaveChange::dungeons},
    {"highestNormalDungeonCompleted", SaveChange::dungeons},
    {"lastDungeonEntered", SaveChange::dungeons},
    {"lastDungeonFailed", SaveChange::dungeons},
    {"tutorials", SaveChange::lessons},
    {"gearLevel", SaveChange::stats},
    {"characterRed", SaveChange::stats},
    {"characterGreen", SaveChange::stats},
    {"characterBlue", SaveChange::stats},
    {"staminaBase", SaveChange::stats},
    {"staminaMax", SaveChange::stats},
    {"inventory", SaveChange::backpack},
    {"inventorySave", SaveChange::backpack},
    {"inventory.equipped", SaveChange::wornGear},
    {"inventorySlotsBase", SaveChange::slots},
    {"inventorySlotsAdditional", SaveChange::slots},
    {"stamina", SaveChange::stamina},
    {"staminaBought", SaveChange::stamina},
    {"staminaTimeStamp", SaveChange::stamina},
    {"staminaReminderScheduled", SaveChange::stamina},
    {"staminaStart", SaveChange::stamina},
    {"staminaEnd", SaveChange::stamina},
    {"staminaTextString", SaveChange::stamina},
    {"tollTime", SaveChange::missions},
    {"hintTracker", SaveChange::hints},
    {"dungeonCount", SaveChange::hints},
    {"starterPackOffered", SaveChange::offers},
    {"starterPackShows", SaveChange::offers},
    {"purchases", SaveChange::offers},
    {"soundFxVolume", SaveChange::settings},
    {"musicVolume", SaveChange::settings},
    {"language", SaveChange::settings},
    {"canSendNotifications", SaveChange::settings},
    {"weaponTest", SaveChange::settings},
    {"gameVersion", SaveChange::updates},
}};

// The start must end where a word of the path ends: "inventory" begins "inventory.items[2]" but
// not "inventorySlotsBase". The size is compared first, so the character after the start is read
// only when there is one.
bool begins(std::string_view key, std::string_view start) {
    return key.starts_with(start) &&
           (key.size() == start.size() || key[start.size()] == '.' || key[start.size()] == '[');
}

SaveChange groupOf(std::string_view key) {
    std::size_t longest = 0;
    SaveChange group = SaveChange::other;
    for (const auto& [start, change] : groupOfKey) {
        // Length decides, so the order of the table does not matter: "inventory.equipped" (18
        // characters) beats "inventory" (9) for a path below it, and worn gear is kept apart from
        // the backpack.
        if (start.size() > longest && begins(key, start)) {
            longest = start.size();
            group = change;
        }
    }
    return group;
}

}  // namespace

std::vector<SaveChange> groupsOf(const std::vector<std::string>& changedKeys) {
    std::vector<SaveChange> groups;
    for (const std::string& key : changedKeys) {
        if (const SaveChange group = groupOf(key); std::ranges::find(groups, group) == groups.end()) {
            groups.push_back(group);
        }
    }
    // Sorts by the order in which SaveChange declares its values, so moving an enumerator changes
    // the result. The keys "stamina", "name" and "staminaEnd" give name, then stamina.
    std::ranges::sort(groups);
    return groups;
}

}  // namespace model
