// The phone's game services: sign-in, achievements and leaderboards.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct ServiceError {
    int code = 0;
    std::string message;
};

/// What the service says to a request: an error, its data, or neither when it has nothing to give.
template <typename Data>
struct Answer {
    std::optional<ServiceError> error;
    std::optional<Data> data;
};

template <typename Data>
using AnswerListener = std::function<void(const Answer<Data>&)>;

/// Hears the end of a request that has no data: nothing on success.
using ResultListener = std::function<void(const std::optional<ServiceError>&)>;

enum class GameServicesProvider { googlePlay, gameCenter };

struct StartEvent {
    std::optional<ServiceError> error;
    /// Game Center only: the event merely announces its sign-in screen, and another follows.
    bool showsSignIn = false;
    /// Game Center only, which signs the player in as it starts.
    bool signedIn = false;
};

struct Achievement {
    std::string identifier;
    std::string title;
    bool isCompleted = false;
};

struct AchievementUnlock {
    std::string identifier;
    /// These two are for Game Center.
    std::optional<int> percentComplete;
    bool showsCompletionBanner = false;

    bool operator==(const AchievementUnlock&) const = default;
};

struct Player {
    std::string playerId;
    std::string alias;
};

enum class PlayerScope { friendsOnly, global };

struct ScoreQuery {
    std::string leaderboard;
    PlayerScope scope = PlayerScope::global;
    /// The ranks asked for, both included.
    int first = 1;
    int last = 25;
};

struct Score {
    int rank = 0;
    /// Milliseconds; lower is better.
    std::int64_t value = 0;
    std::string playerId;
};

struct ScorePage {
    std::vector<Score> rows;
    /// Game Center only.
    std::optional<Score> localPlayerScore;
};

class GameServices {
public:
    virtual ~GameServices() = default;

    virtual void start(GameServicesProvider provider, std::function<void(const StartEvent&)> listener) = 0;
    [[nodiscard]] virtual bool isConnected() const = 0;

    /// Google Play only: a sign-in that the player asked for.
    virtual void login(ResultListener listener) = 0;
    virtual void logout() = 0;

    virtual void unlockAchievement(const AchievementUnlock& unlock) = 0;
    /// Google Play lists every achievement, Game Center only those earned.
    virtual void loadAchievements(AnswerListener<std::vector<Achievement>> listener) = 0;
    /// Game Center only: every achievement of the game.
    virtual void loadAchievementDescriptions(AnswerListener<std::vector<Achievement>> listener) = 0;
    /// Game Center only.
    virtual void resetAchievements() = 0;

    virtual void submitScore(const std::string& leaderboard, std::int64_t value, ResultListener listener) = 0;
    virtual void loadScores(const ScoreQuery& query, AnswerListener<ScorePage> listener) = 0;
    virtual void loadLocalPlayer(AnswerListener<Player> listener) = 0;
    virtual void loadPlayers(const std::vector<std::string>& playerIds,
                             AnswerListener<std::vector<Player>> listener) = 0;
};

}  // namespace platform
