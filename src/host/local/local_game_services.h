// Game services for one machine: a player who can always sign in, achievements held in memory, and the player's
// best scores kept from run to run, as a real service keeps them.
#pragma once

#include <map>
#include <set>

#include "host/local/answer_queue.h"
#include "platform/files.h"
#include "platform/game_services.h"
#include "platform/settings.h"

namespace host {

class LocalGameServices final : public platform::GameServices {
public:
    /// Another player's time on a leaderboard.
    struct Rival {
        platform::Player player;
        std::int64_t value = 0;
        bool isFriend = false;
    };

    Behaviour behaviour;
    bool connected = false;
    platform::Player localPlayer{.playerId = "local", .alias = "You"};
    /// The identifiers of the achievements earned.
    std::set<std::string> earned;
    /// Both by leaderboard. The player's best scores are those posted in any run.
    std::map<std::string, std::int64_t> bestScores;
    std::map<std::string, std::vector<Rival>> rivals;

    std::optional<platform::GameServicesProvider> startedAs;
    std::vector<platform::AchievementUnlock> unlocks;
    std::vector<std::pair<std::string, std::int64_t>> submissions;
    std::vector<platform::ScoreQuery> scoreQueries;

    /// The settings say which achievements exist; the files keep the scores.
    LocalGameServices(const platform::Clock& clock, const platform::Settings& settings, platform::Files& files);

    void poll() { answers_.poll(); }

    void start(platform::GameServicesProvider provider,
               std::function<void(const platform::StartEvent&)> listener) override;
    [[nodiscard]] bool isConnected() const override { return connected; }
    void login(platform::ResultListener listener) override;
    void logout() override { connected = false; }
    void unlockAchievement(const platform::AchievementUnlock& unlock) override;
    void loadAchievements(platform::AnswerListener<std::vector<platform::Achievement>> listener) override;
    void loadAchievementDescriptions(platform::AnswerListener<std::vector<platform::Achievement>> listener) override;
    void resetAchievements() override { earned.clear(); }
    void submitScore(const std::string& leaderboard, std::int64_t value, platform::ResultListener listener) override;
    void loadScores(const platform::ScoreQuery& query, platform::AnswerListener<platform::ScorePage> listener) override;
    void loadLocalPlayer(platform::AnswerListener<platform::Player> listener) override;
    void loadPlayers(const std::vector<std::string>& playerIds,
                     platform::AnswerListener<std::vector<platform::Player>> listener) override;

private:
    [[nodiscard]] bool isGameCenter() const { return startedAs == platform::GameServicesProvider::gameCenter; }
    [[nodiscard]] std::optional<platform::ServiceError> failure() const;
    /// The failure of a request that needs a signed-in player.
    [[nodiscard]] std::optional<platform::ServiceError> refusal() const;
    [[nodiscard]] std::vector<platform::Achievement> allAchievements() const;
    [[nodiscard]] std::vector<platform::Score> ranking(const platform::ScoreQuery& query);
    void readScores();
    void writeScores();

    template <typename Data>
    void answer(platform::AnswerListener<Data> listener, std::optional<Data> data);

    const platform::Settings& settings_;
    platform::Files& files_;
    AnswerQueue answers_;
};

}  // namespace host
