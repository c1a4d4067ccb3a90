// Dungeons and their levels, as the player record caches them.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "model/common.h"

namespace model {

enum class DungeonKind { normal, special, toll };
constexpr auto enumeratorNames(DungeonKind) {
    return base::names("normal", "special", "toll");
}

enum class ProgressStatus { fresh, entered, clear };
constexpr auto enumeratorNames(ProgressStatus) {
    return base::names("new", "entered", "clear");
}

enum class Difficulty { normal, hard, expert, insane };
constexpr auto enumeratorNames(Difficulty) {
    return base::names("normal", "hard", "expert", "insane");
}

/// All numbers count from 1.
struct LevelId {
    DungeonKind type = DungeonKind::normal;
    int dungeon = 1;
    int level = 1;
    int dungeonIndex = 1;  ///< The dungeon's position in its cached list; stale once that list has slid.
    /// A win with loot notes on the level's own id, for the loot-drop screen, whether it made the level clear and how
    /// many entries it took. The note stays with the level, and is saved with it.
    std::optional<bool> justCleared;
    std::optional<int> tries;
    /// The debug panel's test loot also names the kind of its level and a gear level, as a battle's report would;
    /// nothing reads them, and levels in the record never hold them.
    std::optional<DungeonKind> dungeonType;
    std::optional<int> gearLevel;

    bool operator==(const LevelId&) const = default;
};

inline constexpr int maxMonstersInWave = 3;

/// One to three monster specs, such as "wasp" or "medusaFourRow4".
struct MonsterWave {
    std::vector<std::string> specs;

    bool operator==(const MonsterWave&) const = default;
};

struct ChestWave {
    double quality = 0;
    bool locked = false;

    bool operator==(const ChestWave&) const = default;
};

using Wave = std::variant<MonsterWave, ChestWave>;

[[nodiscard]] int countBattles(const std::vector<Wave>& waves);

/// A sentence on why a battle could not play these waves, or nothing if it can.
[[nodiscard]] std::optional<std::string> findUnplayableWave(const std::vector<Wave>& waves);

/// Picture paths of the corridor's four faces. The default is the tomb.
struct CorridorArt {
    std::string wallLeft = "art/environment/tomb/wall.png";
    std::string wallRight = "art/environment/tomb/wall.png";
    std::string ceiling = "art/environment/tomb/ceiling.png";
    std::string floor = "art/environment/tomb/floor.png";

    bool operator==(const CorridorArt&) const = default;
};

/// Whether a lamp is lit: outright for toll and special levels, at or below this party gear level for normal ones.
using DifficultyIndicator = std::variant<bool, int>;

struct DungeonLevel {
    LevelId id;
    int index = 1;
    std::string name;
    ProgressStatus status = ProgressStatus::fresh;
    int tries = 0;              ///< Entries since the last win.
    int staminaCost = 0;        ///< Stored units. A special level's is set whenever its dungeon is opened.
    int gearLevelRequired = 0;  ///< Normal levels only.
    DifficultyIndicator yellowDifficultyIndicator = false;
    DifficultyIndicator redDifficultyIndicator = false;
    Difficulty difficulty = Difficulty::normal;  ///< Toll and special levels only.
    Milliseconds par{};
    Milliseconds gameSpeed{};    ///< The row tick at the level's start.
    std::vector<Wave> monsters;  ///< The level is won past the last wave; only the save file spells the end mark out.
    int battles = 0;             ///< Monster waves.
    CorridorArt dungeonType;

    bool operator==(const DungeonLevel&) const = default;
};

struct DungeonInfo {
    std::string name;
    std::optional<std::string> tag1;
    std::optional<std::string> tag2;
    int index = 1;  ///< The dungeon number.
    ProgressStatus status = ProgressStatus::fresh;
    double experienceModifier = 1;
    double lootModifier = 1;
    double staminaModifier = 1;

    bool operator==(const DungeonInfo&) const = default;
};

struct DungeonEntry {
    DungeonInfo dungeon;
    int availableAtDungonLevel = 0;  ///< Toll and special only: the normal dungeon from which it is offered.
    std::vector<DungeonLevel> levels;

    bool operator==(const DungeonEntry&) const = default;
};

using DungeonList = std::vector<DungeonEntry>;

/// Best times by dungeon number, then by level number. Both may have gaps.
using DungeonTimes = std::map<int, std::map<int, Milliseconds>>;

/// How far the cached lists are to slide.
struct DungeonWindow {
    int highestConsecutivelyClearedNormalDungeon = 0;  ///< A dungeon number.
    int highestTollDungeonToShow = 0;                  ///< A list position, 0 for none.
    int highestSpecialDungeonToShow = 0;               ///< A list position, 0 for none.
};

enum class DifficultyLamp { green, yellow, red };

[[nodiscard]] DifficultyLamp difficultyLamp(const DungeonLevel& level, int partyGearLevel);

[[nodiscard]] bool hasChest(const DungeonLevel& level);

/// A level's chests are won only once.
void removeChests(DungeonLevel& level);

/// Sets every level's `dungeonIndex` to its dungeon's position.
void renumber(DungeonList& list);

}  // namespace model
