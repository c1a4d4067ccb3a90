/*
 * Decides which monster the raiders fight and clears up after one that dies. The player's choice
 * and the current target are kept apart: chooseTarget records a wish, and selectTargetMonster
 * makes it the target if that monster lives. Slots count from 1, and 0 means no choice.
 */
#include "model/battle/targeting.h"

#include <algorithm>

namespace model {
namespace {

/// From this dungeon on, a player who taps a monster unprompted needs no lesson in it.
constexpr int selfTaughtTargetingDungeon = 8;

std::vector<Cell> releaseCursedTiles(BattleState& battle, int slot) {
    battle.log.line("Owner of tiles to remove = {}", slot);
    std::vector<Cell> released;
    for (const Cell cell : allCells) {
        BoardCell& tile = battle.tileGrid[cell];
        if (tile.has(SpecialEffect::death) && tile.effect->owner == slot) {
            tile.effect.reset();
            released.push_back(cell);
        }
    }
    return released;
}

}  // namespace

void selectTargetMonster(BattleState& battle) {
    if (battle.battleStats.isMonsterAlive(battle.chosenTarget)) {
        battle.currentTarget = battle.chosenTarget;
        return;
    }
    const int slots = static_cast<int>(battle.waveMonsters.size());
    // Without a choice the search starts after the current target, so each call moves on to the
    // next living monster. With a choice that no longer lives, the current target is tried first.
    const int start = battle.chosenTarget == 0 ? battle.currentTarget + 1 : battle.currentTarget;
    for (int turn = 0; turn < slots; ++turn) {
        // Wraps around: from slot 3 of 3, start is 4 and the turns try 1, 2, 3. If nobody lives,
        // the target stays as it was.
        const int slot = (start - 1 + turn) % slots + 1;
        if (battle.battleStats.isMonsterAlive(slot)) {
            battle.currentTarget = slot;
            return;
        }
    }
}

int monsterToPointAt(const BattleState& battle) {
    const auto& monsters = battle.waveMonsters;
    const auto isMonster = [](const std::optional<MonsterRecord>& record) { return record.has_value(); };
    // A wolf is pointed at ahead of monsters in earlier slots.
    auto pointed = std::ranges::find_if(monsters, [](const auto& record) { return record && record->id == "wolf"; });
    if (pointed == monsters.end()) {
        pointed = std::ranges::find_if(monsters, isMonster);
    }
    return pointed == monsters.end() ? 0 : static_cast<int>(pointed - monsters.begin()) + 1;
}

void chooseTarget(BattleState& battle, int slot) {
    battle.chosenTarget = slot;
    ++battle.playerInfo.hintTracker[Hint::targetMonster].count;
    if (battle.playerInfo.tutorials.isPending(Tutorial::touch) &&
        battle.levelId.dungeon >= selfTaughtTargetingDungeon) {
        battle.playerInfo.tutorials.markDone(Tutorial::touch);
    }
}

std::vector<Cell> killMonster(BattleState& battle, int slot) {
    battle.log.line("Kill Monster = {}", slot);
    battle.chosenTarget = 0;
    // Without its specials the monster lays no more tiles, changes no speed and draws no strikes.
    // Of the effects already on the board, only its death tiles are released.
    std::erase_if(battle.specialAttacks, [slot](const ActiveSpecial& special) { return special.owner == slot; });
    return releaseCursedTiles(battle, slot);
}

}  // namespace model
