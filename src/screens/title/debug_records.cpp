/*
 * Builds and alters player records for the debug panel, working only on the record and tuning it
 * is handed. A reset starts from an ordinary new record and writes the skipped dungeons into it.
 * Gear changes end with a recalculation of the stats, which would otherwise still reflect the old
 * gear. Finding the next level and clearing it work as a pair: the first yields an id that the
 * second can look up in the same record.
 */
#include "screens/title/debug_records.h"

#include <algorithm>

#include "model/catalogue/catalogues.h"
#include "model/progress.h"

namespace title {
namespace {

using namespace model;

constexpr double resetSoundVolume = 0.5;
constexpr int levelsPerSkippedDungeon = 5;
/// Up to here the dungeon screen's one refresh of the cache catches up by itself.
constexpr int mostDungeonsWithoutRecaching = 15;

// Has to contain `dungeon1`, since `toggleTutorials` reads that flag to choose the direction;
// without it, every press would set the same state again.
constexpr std::array toggledTutorials{Tutorial::dungeon1,
                                      Tutorial::dungeon2,
                                      Tutorial::dungeon3,
                                      Tutorial::dungeon4,
                                      Tutorial::dungeon5,
                                      Tutorial::dungeon6,
                                      Tutorial::inventoryBasics1,
                                      Tutorial::inventoryBasics2,
                                      Tutorial::inventoryBasics3,
                                      Tutorial::inventoryBasics4,
                                      Tutorial::inventoryBasics5,
                                      Tutorial::inventoryBasics6,
                                      Tutorial::inventoryBasics6b,
                                      Tutorial::inventoryBasics7,
                                      Tutorial::inventoryBasics8,
                                      Tutorial::inventoryBasics9,
                                      Tutorial::inventoryIntermediate,
                                      Tutorial::inventoryIntermediate2,
                                      Tutorial::inventoryFusion1,
                                      Tutorial::inventoryFusion2,
                                      Tutorial::inventoryFusion3,
                                      Tutorial::tilePatternBasic,
                                      Tutorial::tilePatternRepeat,
                                      Tutorial::tilePatternLoop,
                                      Tutorial::showRaiderBasics};

struct DemoGear {
    GearCategory category;
    /// From the demo's gear level.
    int offset;
};

using enum GearCategory;
// Each of the nine categories stands once here and once among the spares. At gear level 28 the
// melee weapon worn is of level 24 and the spare one of level 33. The lowest offset is -4, so a
// gear level of 5 or more keeps every item at level 1 or above.
constexpr DemoGear demoWorn[]{{melee, -4}, {ranged, -3}, {spell, 0},     {heavyArmor, -3}, {lightArmor, 3},
                              {cloak, 1},  {itemRed, 0}, {itemGreen, 4}, {itemBlue, 1}};
constexpr DemoGear demoSpares[]{{melee, 5},  {spell, -3},   {heavyArmor, 3}, {lightArmor, -2}, {ranged, 2},
                                {cloak, -2}, {itemRed, -3}, {itemGreen, 2},  {itemBlue, 4}};
constexpr int demoRecipes = 10;
constexpr int demoExtraSlots = 10;

void storeParUnlessTimed(PlayerInfo& player, const DungeonLevel& level) {
    // `try_emplace` leaves a time that is already there, so par only fills gaps.
    player.dungeonTimes[DungeonKind::normal][level.id.dungeon].try_emplace(level.id.level, level.par);
}

/// Fills the normal list with the cleared dungeons that lead up to the last skipped one.
void cacheSkippedDungeons(PlayerInfo& player, const DungeonCatalogue& catalogue, const Tuning& tuning) {
    // `end` is not itself listed. With 27 skipped, a catalogue at least that long and room for 5
    // in the cache, the list holds dungeons 22 to 26. The lower bound of 1 matters when the cache
    // is larger than the number skipped.
    const int end = std::min(tuning.inputVars.setDungeonsComplete, catalogue.count(DungeonKind::normal));
    DungeonList& list = player.dungeonLists[DungeonKind::normal];
    list.clear();
    for (int number = std::max(1, end - tuning.levelVars.dungeonsToCache[DungeonKind::normal]); number < end;
         ++number) {
        // The result of `build` is dereferenced at once, which relies on the loop keeping `number`
        // between 1 and the catalogue's count.
        DungeonEntry& entry = list.emplace_back(*catalogue.build(DungeonKind::normal, number, tuning));
        entry.dungeon.status = ProgressStatus::clear;
        for (const DungeonLevel& level : entry.levels) {
            storeParUnlessTimed(player, level);
        }
    }
    // Comes after the loop, when the list has its final entries and order.
    renumber(list);
}

}  // namespace

PlayerInfo buildResetPlayer(const NewRecordOptions& options, const Catalogues& catalogues, const Tuning& tuning,
                            const base::Log& log) {
    PlayerInfo player = buildNewPlayer(options, catalogues, tuning, log);
    player.soundFxVolume = resetSoundVolume;
    player.musicVolume = 0;

    const int skipped = tuning.inputVars.setDungeonsComplete;
    // 27 skipped dungeons count as 135 levels.
    player.dungeonCount = levelsPerSkippedDungeon * skipped;
    player.highestNormalDungeonCompleted = skipped;
    // At 15 the list stays as `buildNewPlayer` made it; from 16 on it is replaced.
    if (skipped > mostDungeonsWithoutRecaching) {
        cacheSkippedDungeons(player, catalogues.dungeons, tuning);
    }
    return player;
}

void toggleTutorials(Tutorials& tutorials) {
    // One flag decides for the whole set, so a mixture of done and pending becomes uniform after
    // one call.
    const TutorialState state = tutorials.isPending(Tutorial::dungeon1) ? TutorialState::done : TutorialState::pending;
    for (const Tutorial flag : toggledTutorials) {
        tutorials.set(flag, state);
    }
}

void equipAllSlots(PlayerInfo& player, int gearLevel, const Catalogues& catalogues, const Tuning& tuning) {
    equipStartingWeapons(player, gearLevel, catalogues, tuning);
    equipStartingArmor(player, gearLevel, catalogues, tuning);
    equipStartingItems(player, gearLevel, catalogues, tuning);
    recalculatePlayerStats(player, tuning);
}

void cycleTestWeapons(PlayerInfo& player, Tuning& tuning) {
    // The power flag lives in the tuning and the test flag in the record, so replacing the record
    // leaves the power flag as it was.
    bool& poweredUp = tuning.inputVars.weaponPoweredUp;
    if (!player.weaponTest) {
        player.weaponTest = true;
    } else if (!poweredUp) {
        poweredUp = true;
    } else {
        player.weaponTest = false;
        poweredUp = false;
    }
}

void stockDemoInventory(PlayerInfo& player, int gearLevel, const Catalogues& catalogues, const Tuning& tuning) {
    Inventory& inventory = player.inventory;
    // Assigns a whole new inventory, so everything not named here, worn gear and backpack items
    // included, falls back to its default. The recipes are ten copies of one.
    inventory = Inventory{.recipes = std::vector(demoRecipes, UnopenedRecipe{DungeonKind::special, gearLevel}),
                          .platinum = 5,
                          .gold = 16,
                          .bone = 3,
                          .string = 6,
                          .pelt = 5,
                          .wood = 3,
                          .iron = 4,
                          .cloth = 5,
                          .rock = 4};
    for (const auto& [category, offset] : demoWorn) {
        InventoryItem& item = inventory.equipped[typeOf(category)][raiderOf(category)];
        item = catalogues.gear.getInventoryItem(gearLevel + offset, category, tuning);
        // The flags are set after the assignment, which overwrites the whole item. The spares
        // below go in without them.
        item.equipped = true;
        item.crafted = true;
    }
    for (const auto& [category, offset] : demoSpares) {
        inventory.items.push_back(catalogues.gear.getInventoryItem(gearLevel + offset, category, tuning));
    }
    player.inventorySlotsAdditional = demoExtraSlots;
    recalculatePlayerStats(player, tuning);
}

std::optional<LevelId> nextNormalLevel(const PlayerInfo& player) {
    const std::optional<LevelId> id = findFirstIncompleteDungeonAndLevel(player, DungeonKind::normal);
    // A level of 0 is turned into no result, so callers need to test only the optional.
    return id && id->level > 0 ? id : std::nullopt;
}

void clearDungeonAt(PlayerInfo& player, const LevelId& id) {
    // The id must name a level that the record holds, as one from `nextNormalLevel` does, because
    // both lookups are dereferenced.
    DungeonLevel& level = *findLevel(player, id);
    level.status = ProgressStatus::clear;
    storeParUnlessTimed(player, level);
    // Marking the dungeon clear after a single level makes the next search pass over its other
    // levels.
    findDungeon(player, id.type, id.dungeon)->dungeon.status = ProgressStatus::clear;
}

}  // namespace title
