// A battle on a small drawn board, with round numbers for everyone's stats.
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "model/battle/attack.h"
#include "model/battle/battle_state.h"
#include "model/battle/waves.h"

namespace model {

/// Rows from the top down to row 1. "rgby" are plain tiles and "." a hole. Capitals are red tiles with an effect:
/// Rock, Ice, Poison, Bomb, Damage, Finger, X death, Z randomize, Knockout, U push, Slime.
using Drawing = std::vector<std::string>;

// Sets up a battle that needs no game data: the constructor brings in one plain monster, and a
// test redraws the board or starts another wave as it needs. startWave has to run in the
// constructor's body, because it uses noSpecials_, which is declared after battle.
class BattleTest : public testing::Test {
protected:
    BattleTest() { startWave({"plain"}); }

    // Static, so that it can initialise player without touching members that are not yet built.
    // The dungeon with index 7 exists in all kinds, because the battle below is set in level 1 of
    // the normal one.
    static PlayerInfo makePlayer() {
        PlayerInfo player;
        for (CharacterStats& stats : player.characters) {
            stats = {.health = 100, .stamina = 20, .armor = 30, .strength = 10, .damage = 5, .damageCombo = 10};
            stats.hitPattern = {.hits = {true}};
        }
        for (const DungeonKind kind : allOf<DungeonKind>) {
            DungeonEntry& entry = player.dungeonLists[kind].emplace_back(DungeonEntry{.dungeon = {.index = 7}});
            for (int level = 1; level <= 2; ++level) {
                entry.levels.push_back({.id = {kind, 7, level},
                                        .index = level,
                                        .par = Milliseconds(60'000),
                                        .gameSpeed = Milliseconds(400)});
            }
        }
        return player;
    }

    /// Each monster has 100 health, 25 armour and 6 damage: a tap costs 3 stamina, a hit deals 20, a strike 12.
    void startWave(const std::vector<std::string>& specs, const std::vector<SpecialAttack>& specials = {}) {
        ++battle.waveIndex;
        // Attacks left from the wave before would otherwise go on into this one.
        battle.specialAttacks.clear();
        const LootBagPlan noBags(battle.waveIndex, std::vector<bool>(specs.size()));
        enterWave(battle, {specs}, noBags, [&](const std::string& spec) {
            // A plain monster gets no special attacks, whatever the test passes, while any other
            // name gets the whole list.
            return MonsterRecord{.id = spec, .weapon = {.specialAttacks = spec == "plain" ? noSpecials_ : specials}};
        });
        // The round numbers are set after enterWave, which puts the monsters in place. Slots count
        // from 1 and waveMonsters from 0, hence the slot - 1.
        for (int slot = 1; slot <= std::ssize(specs); ++slot) {
            battle.waveMonsters[slot - 1]->armor = 25;
            battle.waveMonsters[slot - 1]->weapon.damage = 6;
            battle.battleStats.monster(slot).health = Meter::full(100);
        }
    }

    void draw(const Drawing& rows) {
        for (const Cell cell : allCells) {
            battle.tileGrid.clearCell(cell);
            // Row 1 is the last string: of two rows, row 1 is rows[1] and row 2 is rows[0]. The
            // row has to be checked first, since the second test would otherwise index outside the
            // drawing. Cells beyond it stay empty.
            if (cell.row > std::ssize(rows) || cell.column > std::ssize(rows[rows.size() - cell.row])) {
                continue;
            }
            const char letter = rows[rows.size() - cell.row][cell.column - 1];
            // The position of the letter is the value of the effect, so R at position 5 becomes
            // the effect with value 5. The dashes hold the places of effects that have no letter.
            if (const auto effect = effectLetters_.find(letter); effect != std::string::npos) {
                battle.tileGrid.createTile(cell, ColorCode::red);
                battle.tileGrid[cell].effect = {.kind = static_cast<SpecialEffect>(effect),
                                                .time = 2,
                                                .startTime = 2,
                                                .multiplier = 2,
                                                .owner = 1,
                                                .difficulty = 1,
                                                .radius = 1};
            } else if (letter != '.') {
                // Works the same way for colours, with r at position 1. The letter has to be one
                // of the four colours here, as its position is cast without a check.
                battle.tileGrid.createTile(cell, static_cast<ColorCode>(colorLetters_.find(letter)));
            }
        }
    }

    /// Without the empty rows at the top and the holes at the end of each row.
    [[nodiscard]] Drawing board() const {
        Drawing rows;
        for (int row = boardRows; row >= 1; --row) {
            std::string line;
            for (int column = 1; column <= boardColumns; ++column) {
                // An effect hides the colour, so a tile drawn as R reads back as R and turns into
                // r once its effect is gone.
                const BoardCell& tile = battle.tileGrid[{row, column}];
                line += tile.effect ? effectLetters_[static_cast<int>(tile.effect->kind)]
                                    : colorLetters_[static_cast<int>(tile.color)];
            }
            // For a row of holes find_last_not_of returns npos, and adding 1 wraps to 0, so the
            // whole line is erased. Such a row is dropped above the first tile but kept as an
            // empty string below it, so that the rows underneath keep their height.
            line.erase(line.find_last_not_of('.') + 1);
            if (!line.empty() || !rows.empty()) {
                rows.push_back(line);
            }
        }
        return rows;
    }

    /// A drawing of the first column alone, from the top down.
    static Drawing column(const std::string& letters) {
        Drawing rows;
        for (const char letter : letters) {
            // A hole becomes an empty string and not ".", because board() cuts off holes at the
            // end of a row and the two have to compare equal.
            rows.push_back(letter == '.' ? "" : std::string(1, letter));
        }
        return rows;
    }

    TapResult tap(Cell cell, int milliseconds = 0) {
        return handleBoardTap(battle, {.cell = cell, .time = Milliseconds(milliseconds)});
    }

    RaiderStats& raider(Raider color) { return battle.battleStats.raiders[color]; }
    // Reads the target of the meter, which a tap changes at once, so a test can check damage
    // without calling updateMeters first.
    double monsterHealth(int slot = 1) { return battle.battleStats.monster(slot).health.target; }

    std::vector<double> partyHealth() {
        return {raider(Raider::red).health.target, raider(Raider::green).health.target,
                raider(Raider::blue).health.target};
    }

    Tuning tuning;
    // The fixed seed gives a test the same random numbers on each run.
    base::Random random{1};
    base::Log log;
    PlayerInfo player = makePlayer();
    // Declared after player, tuning, random and log because it is built from them.
    BattleState battle{player, {DungeonKind::normal, 7, 1}, tuning, random, log};

private:
    // The order follows the values of ColorCode, with the hole at 0. draw() and board() both use
    // it, so a change here alters reading and writing together.
    const std::string colorLetters_ = ".rgby";
    const std::string effectLetters_ = "-----RIP-BDFXZKUS";
    const std::vector<SpecialAttack> noSpecials_;
};

}  // namespace model
