/*
 * Plays a battle one move at a time. Each step first looks for a result on the screen; failing
 * that it reads the battle and tries a popup, a chest, a lesson and then the fight itself,
 * stopping at the first move that succeeds. If none does, it watches for a moment, so time moves
 * on in either case. The tactics choose the targets and tiles, while this code sets their priority
 * and adds the pace's misplaced taps.
 */
#include "bot/play/battle_player.h"

#include "bot/play/prompts.h"
#include "bot/play/tactics.h"

namespace bot {
namespace {

/// Above the raiders' portraits.
constexpr Box corridor{anywhere.left, anywhere.top, anywhere.right, 230};
constexpr model::Cell swipeStart{2, 5};
constexpr model::Cell swipeEnd{7, 5};

/// Reads a time such as "01 : 05.123", with or without hours.
std::optional<Time> timeAfter(const Screen& screen, std::string_view label) {
    const Words* found = screen.wordsStarting(label);
    const Words* value = found ? screen.valueOf(*found) : nullptr;
    if (!value) {
        return std::nullopt;
    }
    const std::vector<int> parts = numbersIn(value->text);
    std::chrono::seconds whole{0};
    // All parts but the last are folded in base 60: "01 : 05.123" gives 1, then 1 * 60 + 5 = 65
    // seconds, and 123 is added as Time below. Writing part + 1 avoids the wrap-around that size()
    // - 1 would have with no parts.
    for (std::size_t part = 0; part + 1 < parts.size(); ++part) {
        whole = whole * 60 + std::chrono::seconds(parts[part]);
    }
    return parts.empty() ? std::nullopt : std::optional(whole + Time(parts.back()));
}

std::optional<BattleResult> readResult(const Screen& screen) {
    if (screen.says("Battle Lost")) {
        return BattleResult{};
    }
    const std::optional<Time> time = timeAfter(screen, "Current Time");
    const std::optional<Time> par = timeAfter(screen, "Par Time");
    // A win counts only once both times can be read; until then the battle is taken to be still
    // going on.
    return time && par ? std::optional(BattleResult{.won = true, .time = *time, .par = *par}) : std::nullopt;
}

std::optional<Vec2> chestToOpen(const Screen& screen) {
    const Picture* chest = screen.picture("chests", 0, corridor);
    return chest ? std::optional(chest->box.centre()) : std::nullopt;
}

}  // namespace

std::optional<BattleResult> BattlePlayer::step(const Screen& screen) {
    if (const std::optional<BattleResult> result = readResult(screen)) {
        return result;
    }
    const std::optional<BattleSight> sight = readBattle(hands_.driver(), screen);
    // The chain stops at the first tap, so a step never makes two moves from one look. Outside a
    // battle scene there is no sight and nothing is tapped.
    const bool moved = sight && (hands_.tapIf(answerToPopup(screen)) || hands_.tapIf(chestToOpen(screen)) ||
                                 followLesson(screen, *sight) || fight(*sight));
    if (!moved) {
        hands_.watch();
    }
    return std::nullopt;
}

std::optional<BattleResult> BattlePlayer::playLevel(Time limit) {
    const Time deadline = hands_.timePlayed() + limit;
    std::optional<BattleResult> result;
    // The limit is tested between steps, so a result found by the last step still counts.
    while (!result && hands_.timePlayed() < deadline) {
        result = step(hands_.look());
    }
    return result;
}

bool BattlePlayer::followLesson(const Screen& screen, const BattleSight& sight) {
    if (screen.picture("fingerPrint")) {
        swipeUp(sight);
        return true;
    }
    // Once the reticle shows, a target is set and the lesson gives way to fight.
    return screen.picture("arrow", 0, corridor) && !sight.showsReticle && hands_.tapIf(worstMonster(sight));
}

bool BattlePlayer::fight(const BattleSight& sight) {
    if (sight.isBoardPaused || !hands_.pace().fights) {
        return false;
    }
    if (hands_.tapIf(raiderToRevive(sight))) {
        return true;
    }
    if (sight.monsters.size() > 1 && !sight.showsReticle) {
        // With several monsters a target comes before any tile. If the tap fails the step ends
        // here and the tiles wait.
        return hands_.tapIf(worstMonster(sight));
    }
    // A known good tile comes first, then a swipe if there is room for a row, and a guess among
    // blinded tiles only as the last resort.
    if (const std::optional<model::Cell> cell = tileToTap(sight)) {
        tapTile(sight, *cell);
    } else if (hasRoomForRow(sight)) {
        swipeUp(sight);
    } else if (const std::optional<model::Cell> guess = blindGuess(sight, hands_.whim())) {
        tapTile(sight, *guess);
    } else {
        return false;
    }
    return true;
}

void BattlePlayer::tapTile(const BattleSight& sight, model::Cell cell) {
    // With a share of 0.1, a fraction of 0.05 sends the tap to one of the neighbours 0 to 3, while
    // 0.5 leaves it on its tile.
    if (hands_.whim().fraction() < hands_.pace().misplacedShare) {
        cell = model::neighboursOf(cell).at(hands_.whim().between(0, 3));
    }
    hands_.tap(sight.geometry.centreOf(cell));
}

void BattlePlayer::swipeUp(const BattleSight& sight) {
    hands_.swipe(sight.geometry.centreOf(swipeStart), sight.geometry.centreOf(swipeEnd));
}

}  // namespace bot
