// A save is read as it was written, or every change is named and the original kept: tried on many damaged saves.
#include <nlohmann/json.hpp>

#include <map>
#include <random>
#include <set>

#include "model/record_check.h"
#include "model/save/save_format.h"
#include "support/screen_test.h"

namespace app {
namespace {

using Json = nlohmann::json;
using namespace std::chrono_literals;

/// The same value, however it is spelt: numbers by value, a null as absent, an empty list as an empty object, and a
/// list with gaps as the object keyed by its positions.
Json canonical(const Json& value) {
    if (value.is_array()) {
        if (value.empty()) {
            return Json::object();
        }
        const bool hasGaps = std::ranges::any_of(value, [](const Json& element) { return element.is_null(); });
        Json result = hasGaps ? Json::object() : Json::array();
        for (std::size_t index = 0; index < value.size(); ++index) {
            if (hasGaps && !value[index].is_null()) {
                result[std::to_string(index + 1)] = canonical(value[index]);
            } else if (!hasGaps) {
                result.push_back(canonical(value[index]));
            }
        }
        return result;
    }
    if (value.is_object()) {
        Json result = Json::object();
        for (const auto& [key, member] : value.items()) {
            if (!member.is_null()) {
                result[key] = canonical(member);
            }
        }
        return result;
    }
    return value.is_number() ? Json(value.get<double>()) : value;
}

/// The keys of the top level that differ.
std::vector<std::string> differingKeys(const Json& held, const Json& written) {
    std::set<std::string> keys;
    for (const Json* side : {&held, &written}) {
        for (const auto& [key, value] : side->items()) {
            keys.insert(key);
        }
    }
    std::vector<std::string> differing;
    for (const std::string& key : keys) {
        if (canonical(held.value(key, Json())) != canonical(written.value(key, Json()))) {
            differing.push_back(key);
        }
    }
    return differing;
}

class SaveRepair : public support::ScreenTest {
protected:
    /// A party with a name, gold, best times, a cleared dungeon, a backpack item, a recipe and a purchase, in short
    /// lists.
    std::string playedSave() {
        prepareSave([](model::PlayerInfo& saved) {
            saved.name = "Keepers";
            saved.inventory.gold = 1234;
            saved.purchases = {{.productIdentifier = "platinumone", .state = "purchased", .originalIdentifier = "t1"}};
            saved.inventory.recipes = {{model::DungeonKind::normal, 2}};
            saved.inventory.items = {saved.inventory.equipped[model::GearType::armor][model::Raider::green]};
            saved.inventory.items[0].equipped = false;
            for (model::DungeonList& list : saved.dungeonLists) {
                list.resize(1);
            }
            model::DungeonEntry& first = saved.dungeonLists[model::DungeonKind::normal].front();
            first.dungeon.status = model::ProgressStatus::clear;
            for (model::DungeonLevel& level : first.levels) {
                level.status = model::ProgressStatus::clear;
                saved.dungeonTimes[model::DungeonKind::normal][1][level.index] = 70s;
            }
            saved.highestNormalDungeonCompleted = 1;
            saved.tutorials.markDone(model::Tutorial::dungeon1);
        });
        return *device().files.read(model::saveFileName);
    }

    /// The line that names what was changed, if there is one.
    std::optional<std::string> repairLine() {
        for (const std::string& line : driver().logLines()) {
            if (line.starts_with("upLink.dat was put right: ")) {
                return line;
            }
        }
        return std::nullopt;
    }
};

/// A value of another kind, or out of every range.
Json junk(std::mt19937& random) {
    static const Json junks = Json::parse(
        R"([null, true, false, 0, -1, -100, 0.5, 99999, 300000, 1e300, -1e300, "", "yes", "bogus", [], [[]],
            {"1": {}}, {"x": 5}])");
    return junks[random() % junks.size()];
}

/// Every table and list of the save, each with the leaves beneath it: damage is spread evenly over them, so that the
/// short lists are damaged as often as the long ones.
std::vector<std::vector<std::string>> leavesByTable(const Json& original) {
    std::map<std::string, std::vector<std::string>> byTable;
    const Json leaves = original.flatten();
    for (const auto& [path, value] : leaves.items()) {
        for (std::size_t end = path.find('/', 1); end != std::string::npos; end = path.find('/', end + 1)) {
            byTable[path.substr(0, end)].push_back(path);
        }
        byTable[path].push_back(path);
    }
    std::vector<std::vector<std::string>> tables;
    for (auto& [table, leaves] : byTable) {
        tables.push_back(std::move(leaves));
    }
    return tables;
}

/// A few hundred damaged copies of a small real save, each changed in one way; every fourth is also of the format
/// before the current one.
std::vector<std::string> damagedCopies(const std::string& text, int count) {
    const Json original = Json::parse(text);
    const std::vector<std::vector<std::string>> tables = leavesByTable(original);
    std::mt19937 random(20261229);
    std::vector<std::string> copies;
    while (std::ssize(copies) < count) {
        const std::vector<std::string>& leaves = tables[random() % tables.size()];
        Json::json_pointer path(leaves[random() % leaves.size()]);
        while (!path.parent_pointer().empty() && random() % 3 == 0) {
            path.pop_back();  // A whole table or list entry, now and then.
        }
        Json copy = original;
        if (copies.size() % 4 == 3) {
            copy["gameSaveVersion"] = original["gameSaveVersion"].get<int>() - 1;
        }
        switch (random() % 6) {
            case 0:
                if (path.empty()) {
                    continue;
                }
                if (Json& parent = copy[path.parent_pointer()]; parent.is_array()) {
                    parent.erase(std::stoul(path.back()));  // An entry of a list.
                } else {
                    parent.erase(path.back());
                }
                break;
            case 1:
            case 2:
                copy[path] = junk(random);
                break;
            case 3: {
                const Json& value = copy[path];
                copy[path] = value.is_number() ? Json(value.get<double>() * -1e6 - 1) : junk(random);
                break;
            }
            case 4: {
                std::string flipped = text;
                flipped[random() % flipped.size()] ^= static_cast<char>(1 << (random() % 8));
                copies.push_back(std::move(flipped));
                continue;
            }
            default:
                copies.push_back(text.substr(0, random() % text.size()));
                continue;
        }
        copies.push_back(copy.dump());
    }
    return copies;
}

/// What an older format's migration builds anew whatever the file held, or gives where the file holds nothing: the
/// keys that a save of that format may change without a word.
void dropWhatTheMigrationGives(const Json& held, Json& side) {
    for (const char* key : {"gameSaveVersion", "gearLevel", "stamina", "staminaBase", "staminaMax", "characterRed",
                            "characterGreen", "characterBlue", "normalDungeonList", "tollDungeonList",
                            "specialDungeonList", "normalDungeonTimes", "tollDungeonTimes", "specialDungeonTimes"}) {
        side.erase(key);
    }
    const auto lacks = [&held](const char* key) { return !held.contains(key) || held[key].is_null(); };
    for (const char* key : {"gameVersion", "staminaReminderScheduled", "canSendNotifications", "tollTime"}) {
        if (lacks(key)) {
            side.erase(key);
        }
    }
    for (const auto& [first, second] :
         {std::pair{"soundFxVolume", "musicVolume"}, std::pair{"starterPackOffered", "starterPackShows"}}) {
        if (lacks(first)) {
            side.erase(first);
            side.erase(second);
        }
    }
    if (held.contains("tutorials") && held["tutorials"].is_object() && side.contains("tutorials") &&
        side["tutorials"].is_object()) {
        for (const char* flag : {"inventoryInstructionArrow", "rateUsRequested", "push", "slime"}) {
            if (!held["tutorials"].contains(flag) || held["tutorials"][flag].is_null()) {
                side["tutorials"].erase(flag);
            }
        }
    }
}

/// Whether the line that names the changes names this key, or something within it.
bool names(const std::string& line, const std::string& key) {
    const std::string keys = ", " + line.substr(line.find(": ") + 2);
    for (const char* follows : {", ", ".", "["}) {
        if (keys.find(", " + key + follows) != std::string::npos) {
            return true;
        }
    }
    return keys.ends_with(", " + key);
}

TEST_F(SaveRepair, EveryDamagedSaveIsReadAsWrittenOrPutRightWithEveryChangeNamedAndTheOriginalKept) {
    const std::string text = playedSave();
    const Json original = Json::parse(text);
    int putRight = 0;
    int setAside = 0;
    int older = 0;
    for (const std::string& copy : damagedCopies(text, 300)) {
        SCOPED_TRACE(copy.size() < 400 ? copy : Json::diff(original, model::heldJson(copy)).dump().substr(0, 400));
        kill();
        for (const char* name : {"upLink.dat", "upLink.dat.unreadable1"}) {
            device().files.remove(name);
        }
        ASSERT_TRUE(device().files.write(model::saveFileName, copy));
        launch();
        wait(100ms);
        ASSERT_EQ(model::findBrokenInvariant(player()), std::nullopt);

        const std::optional<std::string> kept = device().files.read("upLink.dat.unreadable1");
        const Json held = model::heldJson(copy);
        const bool readable = held.is_object() && held.value("gameSaveVersion", Json()) == original["gameSaveVersion"];
        const bool isOlder = held.is_object() && held.value("gameSaveVersion", Json()) == 34;
        older += isOlder ? 1 : 0;
        Json heldSeen = held;
        // What the game wrote when it put the save right, or else would write.
        Json written =
            Json::parse(repairLine() ? *device().files.read(model::saveFileName) : model::encodePlayerInfo(player()));
        if (isOlder) {
            dropWhatTheMigrationGives(held, heldSeen);
            dropWhatTheMigrationGives(held, written);
        }
        if (!repairLine() && !kept) {
            // Read as written: the game writes just what the file held, or what the migration of its format says.
            EXPECT_EQ(*device().files.read(model::saveFileName), copy);
            EXPECT_EQ(differingKeys(heldSeen, written), std::vector<std::string>{});
            continue;
        }
        ASSERT_EQ(kept, copy) << "the original is kept aside byte for byte";
        if (!repairLine()) {
            // Not a save that this game can read: a new party starts.
            EXPECT_FALSE(readable || isOlder) << "a save of a format this game wrote is never given up whole";
            ++setAside;
            continue;
        }
        ++putRight;
        const std::string line = *repairLine();
        for (const std::string& key : differingKeys(heldSeen, written)) {
            EXPECT_TRUE(names(line, key)) << key << " changed unnamed: " << line;
        }
        // What was not damaged survives.
        if (canonical(held.value("name", Json())) == canonical(original["name"])) {
            EXPECT_EQ(player().name, "Keepers");
        }
        if (canonical(held.value("normalDungeonTimes", Json())) == canonical(original["normalDungeonTimes"])) {
            EXPECT_EQ(player().dungeonTimes[model::DungeonKind::normal].at(1).size(), 3U);
        }
        if (held.contains("inventory") && held["inventory"].is_object() &&
            held["inventory"].value("gold", Json()) == 1234) {
            EXPECT_EQ(player().inventory.gold, 1234);
        }
        if (canonical(held.value("normalDungeonList", Json())) == canonical(original["normalDungeonList"])) {
            EXPECT_EQ(player().dungeonLists[model::DungeonKind::normal].front().dungeon.status,
                      model::ProgressStatus::clear);
            EXPECT_GE(player().highestNormalDungeonCompleted, 1);
        }
    }
    EXPECT_GT(putRight, 100);
    EXPECT_GT(setAside, 20);
    EXPECT_GT(older, 40);
}

}  // namespace
}  // namespace app
