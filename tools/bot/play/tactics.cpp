/*
 * Chooses the next move from a single sight of the battle, with nothing remembered between calls.
 * For tiles, the board is split into touching groups, each group is given a worth in tiles, and
 * the best one wins; tiles that yield to taps are considered only when there is no group. Raiders,
 * monsters and guesses at grey tiles are judged separately by fixed thresholds, and the caller
 * decides in which order to ask.
 */
#include "bot/play/tactics.h"

#include <algorithm>

namespace bot {
namespace {

using model::Cell;
using model::SpecialEffect;
using model::TileGrid;

constexpr std::size_t smallestGroup = 3;
constexpr int highestColumnToSwipe = 5;
constexpr int alarmingHeight = 8;

// Shares of a meter.
constexpr double healthToSpare = 0.3;
constexpr double exhausted = 0.12;
constexpr double tiring = 0.4;

// What a tap is worth, in tiles.
constexpr double fullColumnWorth = 4;
constexpr double cleansingWorth = 2;
constexpr double restWorth = 6;
constexpr double wastedAttackWorth = -3;

/// The labels of special attacks, the most urgent first.
constexpr std::array<std::string_view, 13> threats{"Death",  "Poison", "Speed", "Slime", "Knockout", "Finger", "Bomb",
                                                   "Damage", "Rock",   "Push",  "Ice",   "Shuffle",  "Blind"};

// Scans down from the highest row, so gaps below the top tile do not lower the result. Rows count
// from 1, which leaves 0 for an empty column.
int heightOf(const TileGrid& tiles, int column) {
    int row = model::boardRows;
    while (row > 0 && tiles[{row, column}].isEmpty()) {
        --row;
    }
    return row;
}

int tallestColumn(const TileGrid& tiles) {
    int tallest = 0;
    for (int column = 1; column <= model::boardColumns; ++column) {
        tallest = std::max(tallest, heightOf(tiles, column));
    }
    return tallest;
}

/// Rises steeply towards 1 as the column fills.
double dangerOf(const TileGrid& tiles, int column) {
    // With the cube, a half-full column has a danger of 0.125 and adds 0.5 to the worth of a tile
    // in it, while a full column adds 4.
    const double fullness = static_cast<double>(heightOf(tiles, column)) / model::boardRows;
    return fullness * fullness * fullness;
}

bool givesWayToTaps(const model::BoardCell& tile) {
    return tile.has(SpecialEffect::finger) || tile.has(SpecialEffect::push);
}

bool isCleansedByNeighbours(const model::BoardCell& tile) {
    return tile.effect && !givesWayToTaps(tile) && !tile.has(SpecialEffect::death) && !tile.has(SpecialEffect::blind);
}

// A raider's colour is never a gain here, only a loss once that raider's stamina is below 0.12. A
// colour without a raider earns the rest bonus as soon as anyone still standing is below 0.4.
double staminaWorth(const BattleSight& sight, model::ColorCode color) {
    if (const std::optional<model::Raider> raider = model::raiderOf(color)) {
        return sight.raiders[*raider].stamina < exhausted ? wastedAttackWorth : 0;
    }
    const auto isTiring = [](const RaiderSight& raider) { return !raider.isDown && raider.stamina < tiring; };
    return std::ranges::any_of(sight.raiders, isTiring) ? restWorth : 0;
}

// Three tiles in half-full columns, with nothing to cleanse, are worth 3 * 1.5 = 4.5, or 1.5 if
// their raider is exhausted. A neighbour is counted once for each group tile it touches, so one
// afflicted tile beside two of them adds 4.
double worthOf(const BattleSight& sight, const model::TileGroup& group) {
    double worth = staminaWorth(sight, sight.tiles[group.front()].color);
    for (const Cell cell : group) {
        worth += 1 + fullColumnWorth * dangerOf(sight.tiles, cell.column);
        for (const Cell neighbour : model::neighboursOf(cell)) {
            if (model::isOnBoard(neighbour) && isCleansedByNeighbours(sight.tiles[neighbour])) {
                worth += cleansingWorth;
            }
        }
    }
    return worth;
}

std::optional<Cell> bestGroup(const BattleSight& sight) {
    std::optional<Cell> best;
    double bestWorth = 0;
    TileGrid unvisited = sight.tiles;
    for (const Cell cell : model::allCells) {
        const model::TileGroup group = model::findTouchingGroup(unvisited, cell);
        for (const Cell member : group) {
            // Clearing the members in the copy means that each group is weighed once, from its
            // first cell. Groups that are too small are cleared as well, before they are skipped.
            unvisited.clearCell(member);
        }
        if (group.size() < smallestGroup) {
            continue;
        }
        // Only a greater worth replaces the best, so among equals the group met first stays.
        if (const double worth = worthOf(sight, group); !best || worth > bestWorth) {
            best = cell;
            bestWorth = worth;
        }
    }
    return best;
}

/// A push tile moves only onto a plain tile, and comes off at the edge.
bool canBePushed(const TileGrid& tiles, Cell cell) {
    // Pushing goes away from the middle: a tile in column 1 would move to column 0, which is off
    // the board. A grey neighbour counts as free because what it hides may be plain.
    const Cell outwards{cell.row, cell.column + (model::isInLeftHalf(cell) ? -1 : 1)};
    return !model::isOnBoard(outwards) || tiles.holdsPlainTile(outwards) || tiles[outwards].has(SpecialEffect::blind);
}

// The order of `threats` decides, not that of the monster's labels: one with "Rock" and "Poison"
// ranks 1, for "Poison". A monster with none of these labels ranks 13, behind all the others.
std::size_t urgencyRank(const MonsterSight& monster) {
    return std::ranges::find_first_of(threats, monster.specialAttacks) - threats.begin();
}

}  // namespace

std::optional<Vec2> raiderToRevive(const BattleSight& sight) {
    const auto canGive = [](const RaiderSight& raider) { return !raider.isDown && raider.health >= healthToSpare; };
    for (const RaiderSight& raider : sight.raiders) {
        // A knocked-out raider qualifies whatever state the others are in. One that is down needs
        // somebody standing with at least 0.3 of their health.
        if (raider.isKnockedOut || (raider.isDown && std::ranges::any_of(sight.raiders, canGive))) {
            return raider.portrait;
        }
    }
    return std::nullopt;
}

std::optional<Vec2> worstMonster(const BattleSight& sight) {
    if (sight.monsters.empty()) {
        return std::nullopt;
    }
    // Monsters of equal rank go by their place in the list, the first one winning.
    return std::ranges::min(sight.monsters, {}, urgencyRank).body;
}

std::optional<Cell> tileToTap(const BattleSight& sight) {
    if (const std::optional<Cell> group = bestGroup(sight)) {
        return group;
    }
    for (const Cell cell : model::allCells) {
        const model::BoardCell& tile = sight.tiles[cell];
        // A push tile with no way out is passed over, as tapping it would be a wasted move.
        if (tile.has(SpecialEffect::finger) || (tile.has(SpecialEffect::push) && canBePushed(sight.tiles, cell))) {
            return cell;
        }
    }
    return std::nullopt;
}

std::optional<Cell> blindGuess(const BattleSight& sight, base::Random& whim) {
    std::vector<Cell> grey;
    std::ranges::copy_if(model::allCells, std::back_inserter(grey),
                         [&](Cell cell) { return sight.tiles[cell].has(SpecialEffect::blind); });
    // A guess may cost stamina for nothing, so a single standing raider below 0.4 rules it out,
    // unless some column has reached height 8.
    const auto isRested = [](const RaiderSight& raider) { return raider.isDown || raider.stamina >= tiring; };
    const bool isWorthStamina =
        std::ranges::all_of(sight.raiders, isRested) || tallestColumn(sight.tiles) >= alarmingHeight;
    // The draw below needs at least one grey tile, or its upper bound would be -1.
    if (grey.empty() || !isWorthStamina) {
        return std::nullopt;
    }
    return grey[whim.between(0, static_cast<int>(grey.size()) - 1)];
}

// The tallest column alone decides: one of height 6 is enough to say no, even if the rest are
// empty.
bool hasRoomForRow(const BattleSight& sight) {
    return tallestColumn(sight.tiles) <= highestColumnToSwipe;
}

}  // namespace bot
