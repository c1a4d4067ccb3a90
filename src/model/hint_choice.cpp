/*
 * Chooses a hint from the measures of the last level and the histories of earlier ones. The
 * counters are logged and the due hints gathered first; then the measures move into their
 * histories, and one due hint is drawn at random. That order matters, because the checks read
 * counts that the move clears. The chosen hint is stamped with the current `dungeonCount` to space
 * out its return, and its lesson, if it has one, is marked pending on the player record.
 */
#include "model/hint_choice.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <span>

#include "base/numbers.h"

namespace model {
namespace {

/// The battle starts the lessons of the other two hints itself.
constexpr std::array candidates{Hint::tries,     Hint::swipeUp,   Hint::targetMonster,
                                Hint::gameSpeed, Hint::lootValue, Hint::hintsOff};

constexpr double fewMonsterTaps = 2;
constexpr double hoardedLoot = 20;
constexpr std::size_t recentSpeeds = 3;
constexpr Milliseconds fastestStartingSpeed{250};

bool playCallsFor(Hint hint, const HintTracker& tracker, const HintVars& vars) {
    const int count = tracker[hint].count;
    const std::span<const int> history = tracker[hint].lastCounts;
    const int threshold = vars.rules[hint].threshold;
    // Averages earlier levels alone, since the last level's count has not yet moved into the
    // history.
    const bool rarelyTargets = base::averageTable(tracker[Hint::targetMonster].lastCounts) < fewMonsterTaps;

    switch (hint) {
        case Hint::tries:
            return count >= threshold;
        case Hint::swipeUp:
            // A single swipe in the remembered levels is enough to hold this hint back.
            return count <= threshold && std::ranges::none_of(history, [](int swipes) { return swipes > 0; });
        case Hint::targetMonster:
            return count <= threshold && rarelyTargets;
        case Hint::gameSpeed:
            // Needs three signs together: a low tick now, few monster taps in the past and a low
            // average tick over recent levels. Taking the smaller size keeps `first` within a
            // history shorter than three.
            return count <= threshold && rarelyTargets &&
                   base::averageTable(history.first(std::min(recentSpeeds, history.size()))) < vars.averageLessThan;
        case Hint::lootValue:
            return count >= threshold && base::averageTable(history) >= hoardedLoot;
        default:
            // Among the candidates only `hintsOff` gets here, so its spacing and its dungeon rule
            // alone decide it.
            return true;
    }
}

bool isDue(Hint hint, const PlayerInfo& player, const HintVars& vars) {
    const int levelsSince = player.dungeonCount - player.hintTracker[hint].lastHint;
    const bool spaced =
        hint == Hint::hintsOff ? levelsSince > 2 * vars.repeatThreshold : levelsSince >= vars.repeatThreshold;
    return spaced && vars.rules[hint].isOpenAt(player.nextNormalDungeon()) &&
           playCallsFor(hint, player.hintTracker, vars);
}

/// A refresher for a player who has needed no hint for long. One about an attack not yet met gives way to the next.
std::optional<Tutorial> drawRefresher(const Tutorials& tutorials, base::Random& random) {
    // With both lessons done, the four draws give anger, speed-up, gear level and nothing. If
    // anger is not done, a 1 falls through to speed-up; if neither is done, 1 to 3 all give the
    // gear level lesson.
    const int draw = random.between(1, 4);
    if (draw == 1 && tutorials.isDone(Tutorial::anger)) {
        return Tutorial::anger;
    }
    if (draw <= 2 && tutorials.isDone(Tutorial::speed)) {
        return Tutorial::speedUp;
    }
    return draw <= 3 ? std::optional(Tutorial::gearLevelHint) : std::nullopt;
}

std::optional<Tutorial> lessonOf(Hint hint, const Tutorials& tutorials, base::Random& random) {
    switch (hint) {
        case Hint::tries:
            return Tutorial::suggestSpecialDungeon;
        case Hint::swipeUp:
            return Tutorial::swipe;
        case Hint::targetMonster:
            return Tutorial::touch;
        case Hint::gameSpeed:
            return Tutorial::speedUp;
        case Hint::lootValue:
            return Tutorial::suggestSpendGold;
        default:
            // Reached by `hintsOff`, the one candidate without a fixed lesson.
            return drawRefresher(tutorials, random);
    }
}

void remember(HintCounter& counter, int value) {
    // The newest value goes in front and the oldest drops off, so the length set beforehand is
    // kept.
    counter.lastCounts.insert(counter.lastCounts.begin(), value);
    counter.lastCounts.pop_back();
}

/// A level with knockouts and no revival counts for the revive lesson, and each revival counts doubly against it.
void rememberRevivals(HintCounter& counter) {
    // Two revivals store -4, whatever the count of knockouts. A level with neither stores nothing,
    // so the history covers just the levels where the matter arose.
    if (counter.revival > 0) {
        remember(counter, -2 * counter.revival);
    } else if (counter.count > 0) {
        remember(counter, 1);
    }
    counter.count = 0;
    counter.revival = 0;
}

void startNextMeasures(PlayerInfo& player, const Tuning& tuning) {
    HintTracker& tracker = player.hintTracker;
    // `reviveCharacter` and `noStamina` are not among the candidates: the first is handled below,
    // and the second keeps its count.
    for (const Hint hint : candidates) {
        remember(tracker[hint], tracker[hint].count);
        tracker[hint].count = 0;
    }
    const DungeonLevel* lastLevel = findLevel(player, player.lastDungeonEntered);
    const Milliseconds speed = lastLevel ? lastLevel->gameSpeed : tuning.tileGame.tileSpawnSpeed;
    // Must follow the loop, which has just moved the old speed into the history and zeroed the
    // count. Ticks below 250 ms are stored as 250; if the level is not found, the tuning's spawn
    // speed stands in.
    tracker[Hint::gameSpeed].count = static_cast<int>(std::max(speed, fastestStartingSpeed).count());
    rememberRevivals(tracker[Hint::reviveCharacter]);
}

void logCounters(const PlayerInfo& player, const base::Log& log) {
    log.line("dungeonCount = {}", player.dungeonCount);
    for (const Hint hint : allOf<Hint>) {
        const HintCounter& counter = player.hintTracker[hint];
        log.line("{}: count = {}, lastHint = {}, lastCounts = {}", nameOf(hint), counter.count, counter.lastHint,
                 fmt::join(counter.lastCounts, " "));
    }
    log.line("revival = {}", player.hintTracker[Hint::reviveCharacter].revival);
}

}  // namespace

std::optional<Hint> checkForHint(PlayerInfo& player, const Tuning& tuning, base::Random& random, const base::Log& log) {
    // Logs before anything moves, so the figures are those the choice is based on.
    logCounters(player, log);

    std::vector<Hint> due;
    std::ranges::copy_if(candidates, std::back_inserter(due),
                         [&](Hint hint) { return isDue(hint, player, tuning.inputVars.hintTracker); });
    // Runs even when no hint is due; otherwise the last level's counts would run on into the next.
    startNextMeasures(player, tuning);

    std::optional<Hint> chosen;
    if (!due.empty()) {
        // Both bounds can be drawn, hence the size less one and the check for an empty list.
        chosen = due[random.between(0, static_cast<int>(due.size()) - 1)];
        // Stamped even if the refresher then draws no lesson, so `hintsOff` waits out its full
        // spacing either way.
        player.hintTracker[*chosen].lastHint = player.dungeonCount;
        if (const std::optional<Tutorial> lesson = lessonOf(*chosen, player.tutorials, random)) {
            player.tutorials.markPending(*lesson);
        }
    }
    log.line("Show Hint = {}", chosen ? nameOf(*chosen) : "0");
    return chosen;
}

}  // namespace model
