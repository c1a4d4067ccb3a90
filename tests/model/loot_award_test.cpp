/*
 * Checks what awardLoot removes from the cached dungeon lists after a win: the chests of the level
 * won, and nothing if the win names no level in those lists. Levels are numbered from 1 while the
 * vectors count from 0, so level 2 is looked up as at(1).
 */
#include "model/loot_award.h"

#include "model/record_fixture.h"

namespace model {
namespace {

using testing::ElementsAre;

class LootAwardTest : public RecordTest {};

TEST_F(LootAwardTest, TheWonLevelLosesEveryChestOfItsDungeonsLastEntryAndKeepsItsWaves) {
    const MonsterWave first{{"wasp"}};
    const MonsterWave second{{"wolf", "wasp"}};
    DungeonLevel& level = dungeon(DungeonKind::normal, 1).levels.at(1);
    level.monsters = {first, ChestWave{.quality = 2}, second, ChestWave{.quality = 3, .locked = true}};
    // A save may name a dungeon twice; only its last entry is the won one.
    DungeonEntry twin = dungeon(DungeonKind::normal, 1);
    // This may move the entries, so the first one is looked up again below instead of through the
    // level reference.
    player.dungeonLists[DungeonKind::normal].push_back(twin);

    awardLoot(player, {.type = DungeonKind::normal, .dungeon = 1, .level = 2}, {});

    EXPECT_THAT(player.dungeonLists[DungeonKind::normal].back().levels.at(1).monsters, ElementsAre(first, second));
    EXPECT_TRUE(hasChest(dungeon(DungeonKind::normal, 1).levels.at(1)));
}

TEST_F(LootAwardTest, AWinOutsideTheCachedListsRemovesNothing) {
    const PlayerInfo before = player;
    // An unknown dungeon, a level past the end, and level 0, which would become index -1.
    for (const LevelId won :
         {LevelId{.dungeon = 999, .level = 1}, LevelId{.dungeon = 1, .level = 99}, LevelId{.dungeon = 1, .level = 0}}) {
        awardLoot(player, won, {});
        EXPECT_EQ(player, before) << won.dungeon << " " << won.level;
    }
}

}  // namespace
}  // namespace model
