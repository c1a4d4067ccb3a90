/*
 * Completes dungeon templates into entries ready for a list, working out what a table leaves out
 * from the dungeon's number, its battles and the tuning. The constructor reads the table of each
 * kind, and build then derives new entries without changing the templates. Stamina costs are
 * worked out for the whole dungeon before its levels are filled in, because the normal ones come
 * from one seeded run of draws. Levels of normal dungeons then get gear requirements, those of the
 * other kinds a difficulty.
 */
#include "model/catalogue/dungeon_catalogue.h"

#include <algorithm>
#include <span>

#include "base/numbers.h"
#include "base/random.h"
#include "model/catalogue/dungeon_tables.h"
#include "model/formulas.h"
#include "model/tuning.h"

namespace model {
namespace {

constexpr int staminaCostSeed = 222;

constexpr int parPerBattle = 30000;
constexpr double dungeonWithNoPar = 200;

/// That of a party whose items are all of the dungeon's number.
int idealGearLevel(int dungeon) {
    return gearSlotCount * dungeon;
}

// Each battle is worth 30000, and the total shrinks by a two-hundredth for each dungeon number: 4
// battles in dungeon 50 give 0.75 * 120000 = 90000. The share reaches zero at dungeon 200, and the
// cast drops any fraction.
Milliseconds defaultPar(int dungeon, int battles) {
    const double share = 1 - dungeon / dungeonWithNoPar;
    return Milliseconds(static_cast<Milliseconds::rep>(share * (battles * parPerBattle)));
}

/// Normal, hard, expert and insane; a longer dungeon has more hard levels in the middle.
Difficulty defaultDifficulty(int level, int levelCount) {
    // A dungeon with fewer levels than insane's number does not squeeze the scale; it ends before
    // insane is reached. Six levels run normal, hard, hard, hard, expert, insane.
    const int insaneLevel = std::max(levelCount, numberOf(Difficulty::insane));
    if (level == 1) {
        return Difficulty::normal;
    }
    if (level == insaneLevel) {
        return Difficulty::insane;
    }
    return level == insaneLevel - 1 ? Difficulty::expert : Difficulty::hard;
}

/// How far along the cost curve each level of the last of `dungeons` is shifted. One sequence of draws runs through
/// all normal dungeons, so those before it have to be drawn as well.
std::vector<int> drawCostOffsets(std::span<const DungeonTemplate> dungeons, const LevelVars& vars) {
    base::Random random(staminaCostSeed);
    std::vector<int> offsets;
    for (const DungeonTemplate& dungeon : dungeons) {
        // Drops the offsets of the dungeon before while the generator runs on, so what remains at
        // the end belongs to the last dungeon alone.
        offsets.clear();
        for (const LevelTemplate& level : dungeon.levels) {
            // Told by address, which works because `level` is a reference into the vector and not
            // a copy.
            const bool isLast = &level == &dungeon.levels.back();
            const Range range = isLast ? vars.staminaNormalDungeonCostOffSetLast : vars.staminaNormalDungeonCostOffSet;
            // A level with a cost of its own, even 0, takes no draw. Adding or removing a cost in
            // the table therefore shifts the draws of the levels after it, in later dungeons too.
            offsets.push_back(level.staminaCost ? 0 : random.between(range.low, range.high));
        }
    }
    return offsets;
}

/// The fields that all three kinds complete alike.
DungeonLevel buildLevel(const LevelTemplate& given, const LevelId& id, const Tuning& tuning) {
    DungeonLevel level;
    level.id = id;
    level.index = id.level;
    level.name = given.name;
    level.monsters = given.monsters;
    level.battles = countBattles(level.monsters);
    level.gameSpeed = given.gameSpeed.value_or(tuning.tileGame.tileSpawnSpeed);
    // The default par is made from the battles, so they have to be counted by now.
    level.par = given.par.value_or(defaultPar(id.dungeon, level.battles));
    return level;
}

/// Over a dungeon the requirement climbs to gear one level below the dungeon's number.
void setGearLevels(DungeonLevel& level, const LevelTemplate& given, int levelCount) {
    const int ideal = idealGearLevel(level.id.dungeon);
    const double climbed = static_cast<double>(gearSlotCount * level.index) / levelCount;
    // Dungeon 5 with four levels asks for 3.25, 3.5, 3.75 and 4 times gearSlotCount, before
    // rounding.
    const int required = base::roundToInt(climbed + (ideal - 2 * gearSlotCount));
    // In dungeons 1 and 2 the formula does not get above one gear level for each slot, so this
    // floor decides. It lifts a lower value from the table as well.
    level.gearLevelRequired = std::max(gearSlotCount, given.gearLevelRequired.value_or(required));
    level.yellowDifficultyIndicator = given.yellowDifficultyIndicator.value_or(ideal);
    level.redDifficultyIndicator = given.redDifficultyIndicator.value_or(ideal - gearSlotCount);
}

void setDifficulty(DungeonLevel& level, const LevelTemplate& given, int levelCount) {
    level.difficulty = given.difficulty.value_or(defaultDifficulty(level.index, levelCount));
    // Here the indicators are a plain yes or no, whereas those of a normal dungeon hold gear
    // levels. Both follow from the difficulty, which has to be set first.
    level.yellowDifficultyIndicator = level.difficulty == Difficulty::hard || level.difficulty == Difficulty::expert;
    level.redDifficultyIndicator = level.difficulty == Difficulty::insane;
}

/// A special level has none yet: its cost follows the party's gear level.
std::vector<int> defaultStaminaCosts(DungeonKind kind, std::span<const DungeonTemplate> upToDungeon,
                                     const Tuning& tuning) {
    const DungeonTemplate& given = upToDungeon.back();
    std::vector<int> costs(given.levels.size());
    if (kind == DungeonKind::normal) {
        // There is one offset for each level of the last dungeon, which is also the size of
        // `costs`; the transform itself checks no bounds.
        std::ranges::transform(drawCostOffsets(upToDungeon, tuning.levelVars), costs.begin(), [&](int offset) {
            return calculateStaminaCost(idealGearLevel(given.dungeon.index) + offset, tuning);
        });
    } else if (kind == DungeonKind::toll) {
        const int offset = tuning.levelVars.staminaTollDungeonCostOffSet;
        std::ranges::fill(costs, calculateStaminaCost(given.availableAtDungonLevel + offset, tuning));
    }
    return costs;
}

void markClear(DungeonEntry& entry) {
    entry.dungeon.status = ProgressStatus::clear;
    for (DungeonLevel& level : entry.levels) {
        level.status = ProgressStatus::clear;
    }
}

}  // namespace

DungeonCatalogue::DungeonCatalogue(const std::filesystem::path& contentDirectory, const MonsterCatalogue& monsters) {
    for (const DungeonKind kind : allOf<DungeonKind>) {
        templates_[kind] = readDungeonTable(contentDirectory, kind, monsters);
    }
}

std::optional<DungeonEntry> DungeonCatalogue::build(DungeonKind kind, int number, const Tuning& tuning) const {
    if (number < 1 || number > count(kind)) {
        return std::nullopt;
    }
    // Ends with the dungeon asked for, with the earlier ones kept for their draws. The range check
    // above means the span is not empty, as back() needs.
    const std::span<const DungeonTemplate> upToDungeon = std::span(templates_[kind]).first(number);
    const DungeonTemplate& dungeon = upToDungeon.back();
    const int levelCount = static_cast<int>(dungeon.levels.size());
    const std::vector<int> costs = defaultStaminaCosts(kind, upToDungeon, tuning);

    DungeonEntry entry;
    entry.dungeon = dungeon.dungeon;
    entry.availableAtDungonLevel = dungeon.availableAtDungonLevel;
    for (int index = 1; index <= levelCount; ++index) {
        const LevelTemplate& given = dungeon.levels[index - 1];
        DungeonLevel level = buildLevel(given, {.type = kind, .dungeon = number, .level = index}, tuning);
        // The table's cost is in shown units and is scaled up by the divisor, while a default is
        // used as calculateStaminaCost returns it.
        level.staminaCost = given.staminaCost ? *given.staminaCost * tuning.inputVars.staminaDivisor : costs[index - 1];
        if (kind == DungeonKind::normal) {
            setGearLevels(level, given, levelCount);
        } else {
            setDifficulty(level, given, levelCount);
        }
        entry.levels.push_back(std::move(level));
    }
    // With the setting at 3, normal dungeons 1 to 3 come out cleared; at 0 none do, as numbers
    // start at 1.
    if (kind == DungeonKind::normal && number <= tuning.inputVars.setDungeonsComplete) {
        markClear(entry);
    }
    return entry;
}

}  // namespace model
