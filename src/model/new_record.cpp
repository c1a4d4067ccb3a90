/*
 * Fills a fresh player record from the tuning and the caller's options, including the history its
 * hints start with. Fields not set here keep the defaults of their declarations.
 */
#include "model/new_record.h"

namespace model {
namespace {

constexpr std::size_t historyLength = 5;

HintTracker newHintTracker(const Tuning& tuning) {
    HintTracker tracker;
    for (HintCounter& counter : tracker) {
        counter.lastCounts.assign(historyLength, 0);
    }
    // Zeros would average 0, under the default `averageLessThan` of 250, before a single tick had
    // been recorded.
    const int slowestSpeed = static_cast<int>(tuning.tileGame.tileSpawnSpeedMaximum.count());
    tracker[Hint::gameSpeed].count = slowestSpeed;
    tracker[Hint::gameSpeed].lastCounts.assign(historyLength, slowestSpeed);
    // Replaces the five zeros from the loop with eight entries, as many as `lastCountsResetTable`
    // has by default.
    tracker[Hint::reviveCharacter].lastCounts = {0, 0, 0, 0, -1, -1, -1, -1};
    tracker[Hint::noStamina].lastHint = 10;
    return tracker;
}

std::optional<VersionEntry> ownVersion(const VersionTable& versions, platform::SystemOs systemOs) {
    if (systemOs == platform::SystemOs::android) {
        return versions.android;
    }
    return systemOs == platform::SystemOs::iPhone ? versions.iPhone : std::nullopt;
}

}  // namespace

PlayerInfo getPlayerInfo(const NewRecordOptions& options, const Tuning& tuning) {
    const InputVars& inputVars = tuning.inputVars;
    PlayerInfo player;
    player.name = options.name;
    player.gameSaveVersion = inputVars.gameSaveVersion;
    player.gameVersion.version = ownVersion(inputVars.gameVersion, options.systemOs);
    player.language = options.language;
    player.soundFxVolume = inputVars.defaultSoundVolume;
    player.musicVolume = inputVars.defaultMusicVolume;
    player.starterPackShows = tuning.purchasedItemsVars.starterPackShows;
    player.staminaStart = tuning.levelVars.staminaStart;
    player.staminaEnd = tuning.levelVars.staminaEnd;
    // Only the limits are set: `stamina` itself stays 0 until `recalculatePlayerStats` fills the
    // meter.
    player.staminaMax = tuning.levelVars.staminaEnd;
    player.staminaTimeStamp = options.now;
    player.hintTracker = newHintTracker(tuning);
    return player;
}

}  // namespace model
