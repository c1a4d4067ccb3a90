/*
 * Plays the games in two rounds and collects their logs by seed. In the first round, skilled and
 * casual campaigns run, and each skilled one leaves a copy of its record for every dungeon it
 * clears. The second round starts single battles from those records, once without lag and once
 * with older gear. It can begin only when the first is over, because it reads what the campaigns
 * stored.
 */
#include "balance/runs.h"

#include <atomic>
#include <future>

#include "bot/campaign/campaign.h"
#include "drive/driver.h"
#include "kit/scene_params.h"
#include "model/formulas.h"
#include "model/player_setup.h"

namespace balance {
namespace {

using Job = std::function<void()>;
/// The record on reaching dungeon 1, dungeon 2 and so on.
using Arrivals = std::vector<model::PlayerInfo>;

// Each worker takes the next free index from a shared counter, so a long game holds up only its
// own worker. A job that throws ends its worker, while the others carry on with the remaining
// jobs.
void runInParallel(const std::vector<Job>& jobs, int threads) {
    std::atomic<std::size_t> next = 0;
    std::vector<std::future<void>> workers;
    for (int thread = 0; thread < threads; ++thread) {
        workers.push_back(std::async(std::launch::async, [&] {
            for (std::size_t job = next++; job < jobs.size(); job = next++) {
                jobs[job]();
            }
        }));
    }
    for (std::future<void>& worker : workers) {
        // Rethrows what a job threw. The futures left over still wait for their threads when they
        // are destroyed, so no worker outlives `next` or `jobs`.
        worker.get();
    }
}

CampaignRun playCampaign(const bot::CampaignOptions& options) {
    drive::Driver driver({.seed = options.seed});
    driver.app().start();
    bot::Campaign campaign(driver, options);
    const std::optional<std::string> stuck = campaign.play();
    return {.levels = campaign.logbook().levels(), .timePlayed = campaign.timePlayed(), .stuck = stuck};
}

model::PlayerInfo newcomer() {
    drive::Driver driver({});
    const kit::GameUi& ui = driver.app().ui();
    return model::buildNewPlayer({.systemOs = ui.systemOs, .now = ui.now()}, ui.catalogues, ui.tuning, ui.log);
}

/// Opens the battle directly, since the level list would turn a lagging party away.
bot::BattleResult tryLevel(model::PlayerInfo record, const model::LevelId& level, bot::Pace pace, std::uint64_t seed) {
    drive::Driver driver({.seed = seed});
    kit::GameUi& ui = driver.app().ui();
    // Must come before the record is moved into the interface on the next line.
    model::applyWornGear(record, ui.tuning);
    ui.playerInfo = std::move(record);
    ui.gotoScene(kit::scenes::enterDungeon, kit::Change::toDungeon, {.dungeonLevelToLoad = level});

    bot::Hands hands(driver, pace, seed);
    const std::optional<bot::BattleResult> result = bot::BattlePlayer(hands).playLevel();
    if (!result) {
        throw std::runtime_error("a battle did not end, on " + hands.look().describe());
    }
    return *result;
}

Levels tryEveryLevel(const Arrivals& arrivals, int lag, bot::Pace pace, std::uint64_t seed) {
    // Seeded by the run alone, so the battles are the same whichever thread plays them and in
    // whatever order.
    base::Random seeds(seed);
    bot::Logbook logbook;
    // With a lag of 5, the first dungeon tried is 6, with the gear worn on reaching dungeon 1. A
    // run that got stuck has fewer arrivals, so the dungeons it did not reach are left out.
    for (int dungeon = lag + 1; dungeon <= std::min<int>(arrivals.size(), lastDungeon); ++dungeon) {
        model::PlayerInfo record = arrivals[dungeon - 1];
        const model::PlayerInfo& earlier = arrivals[dungeon - 1 - lag];
        // Only the equipment is older; the rest of the record is that of the arrival at this
        // dungeon.
        record.inventory.equipped = earlier.inventory.equipped;
        for (const model::DungeonLevel& level : findDungeon(record, model::DungeonKind::normal, dungeon)->levels) {
            const bot::BattleResult result = tryLevel(record, level.id, pace, seeds.between(1, model::maxCount));
            logbook.note(level.id, earlier.gearLevel, result, {});
        }
    }
    return logbook.levels();
}

}  // namespace

Runs playAll(int seeds, int jobs, std::uint64_t firstSeed) {
    const auto count = static_cast<std::size_t>(seeds);
    // All lists get their full size before any thread starts. Each job then writes only to the
    // place of its own run, which needs no lock.
    Runs runs{.skilled = std::vector<CampaignRun>(count),
              .casual = std::vector<CampaignRun>(count),
              .idle = std::vector<Levels>(count),
              .lagging = std::vector<Levels>(count)};
    // Clearing dungeon 1 adds the record for reaching dungeon 2, so the one for dungeon 1 has to
    // be put in beforehand. Index 0 then stands for dungeon 1.
    std::vector<Arrivals> arrivals(count, {newcomer()});

    std::vector<Job> campaigns;
    std::vector<Job> trials;
    for (std::size_t run = 0; run < count; ++run) {
        const std::uint64_t seed = firstSeed + run;
        // The run and the seed are copied, since they change with the loop and the job runs later.
        campaigns.emplace_back([&, run, seed] {
            const auto keep = [&](const model::PlayerInfo& record) { arrivals[run].push_back(record); };
            runs.skilled[run] = playCampaign({.seed = seed, .untilDungeon = lastDungeon, .onDungeonClear = keep});
        });
        campaigns.emplace_back([&, run, seed] {
            runs.casual[run] = playCampaign({.pace = bot::casualPace, .seed = seed, .untilDungeon = lastCasualDungeon});
        });
        trials.emplace_back([&, run, seed] { runs.idle[run] = tryEveryLevel(arrivals[run], 0, bot::idlePace, seed); });
        trials.emplace_back([&, run, seed] {
            runs.lagging[run] = tryEveryLevel(arrivals[run], dungeonsOfLag, bot::skilledPace, seed);
        });
    }
    runInParallel(campaigns, jobs);
    runInParallel(trials, jobs);
    return runs;
}

}  // namespace balance
