// Signing in to the phone's game services, and the twenty achievements.
#pragma once

#include "base/enums.h"
#include "engine/scope.h"
#include "model/tutorials.h"
#include "platform/game_services.h"

namespace kit {

class GameUi;

// clang-format off
enum class AchievementKey {
    adventureBegun, backpackBeginner, tutorialsComplete, touchShy, splitTime, meetWolf, stoneCold, snailsPace,
    targetRich, bombardier, freezeFrozen, damageDealer, poisonIvy, tribalTouch, blindSnake, deathRattle, cameleon,
    knockoutKings, trueFan, follower,
};
// clang-format on
constexpr auto enumeratorNames(AchievementKey) {
    return base::names("adventureBegun", "backpackBeginner", "tutorialsComplete", "touchShy", "splitTime", "meetWolf",
                       "stoneCold", "snailsPace", "targetRich", "bombardier", "freezeFrozen", "damageDealer",
                       "poisonIvy", "tribalTouch", "blindSnake", "deathRattle", "cameleon", "knockoutKings", "trueFan",
                       "follower");
}

class GameOnline {
public:
    GameOnline(GameUi& ui, engine::Scheduler& scheduler) : ui_(ui), scope_(scheduler) {}

    /// Starts the service and signs in, once a run. For a player with a save, every achievement whose tutorial flag
    /// is set but which the service lacks is then granted again: by the flags of `droppedSave`, a save too old to
    /// keep, when one was replaced, else by the record's.
    void init(bool hasSave, std::optional<model::Tutorials> droppedSave = {});

    /// Stays true for the rest of the run once a login has succeeded, whatever the service says.
    [[nodiscard]] bool isConnected() const;

    /// Without a connection nothing is sent or queued: the flag makes up for it at the next login.
    void unlockAchievement(AchievementKey key);
    /// The same, but only while the service itself reports a signed-in player, and without a word to the log.
    void unlockIfSignedIn(AchievementKey key);

private:
    using Achievements = std::vector<platform::Achievement>;
    using AchievementsAnswer = platform::Answer<Achievements>;

    void startGooglePlay();
    void startGameCenter();
    void completeLogin();
    void checkAchievements();
    void regrantOnAndroid(const AchievementsAnswer& answer);
    void regrantOnIPhone(const AchievementsAnswer& answer);
    /// Logs why an answer is of no use.
    bool hasList(const AchievementsAnswer& answer) const;
    void regrant(const std::string& identifier);
    std::string identifierOf(AchievementKey key) const;
    void send(AchievementKey key);

    GameUi& ui_;
    engine::Scope scope_;
    bool hasSave_ = false;
    std::optional<model::Tutorials> droppedSave_;
    bool gameCenterIsConnected_ = false;
};

}  // namespace kit
