// The games that are played to measure the campaign's balance.
#pragma once

#include "bot/campaign/logbook.h"

namespace balance {

inline constexpr int lastDungeon = 50;
inline constexpr int lastCasualDungeon = 20;
inline constexpr int dungeonsOfLag = 5;

using Levels = std::vector<bot::LevelLog>;

struct CampaignRun {
    Levels levels;
    bot::Time timePlayed{};
    std::optional<std::string> stuck;
};

/// One entry for each seed.
struct Runs {
    std::vector<CampaignRun> skilled;
    std::vector<CampaignRun> casual;
    /// One try at every normal level, with the gear that the skilled run had on reaching its dungeon, and no taps.
    std::vector<Levels> idle;
    /// One skilled try at every normal level, with the gear that the skilled run had `dungeonsOfLag` dungeons before.
    std::vector<Levels> lagging;
};

/// Plays `seeds` seeds from `firstSeed` on, up to `jobs` games at a time.
[[nodiscard]] Runs playAll(int seeds, int jobs, std::uint64_t firstSeed = 1);

}  // namespace balance
