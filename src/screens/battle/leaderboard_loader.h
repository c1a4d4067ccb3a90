// Posts a dungeon's total and fetches the scores round it, one request after another.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/log.h"
#include "engine/scope.h"
#include "platform/game_services.h"

namespace battle {

/// Any error ends the chain with a line in the log. Answers that come after the scope has ended are dropped.
class LeaderboardLoader {
public:
    static constexpr int rowCount = 25;

    struct Request {
        std::string leaderboard;
        /// The total in milliseconds, if it is a record that is to be posted.
        std::optional<std::int64_t> newRecord;
        /// Game Center reports the player's own entry, and takes a while to reflect a new one.
        bool checksOwnEntry = false;
        /// The friends' rows, or everyone's when no friend has one.
        std::function<void(const std::vector<platform::Score>&)> onScores;
        std::function<void(const platform::Player& local, const std::vector<platform::Player>& aliases)> onAliases;
    };

    LeaderboardLoader(platform::GameServices& service, engine::Scope& scope, const base::Log& log, Request request);

private:
    struct Attempt {
        platform::PlayerScope scope = platform::PlayerScope::friendsOnly;
        int first = 1;
        int reloads = 0;
        bool recentred = false;
    };

    void loadLocalPlayer();
    void loadScores(const Attempt& attempt);
    /// Returns whether it has asked again.
    bool retryForOwnEntry(Attempt attempt, const std::optional<platform::Score>& own);
    void takeScores(platform::PlayerScope scope, const std::vector<platform::Score>& rows);

    platform::GameServices& service_;
    engine::Scope& scope_;
    const base::Log& log_;
    Request request_;
    platform::Player localPlayer_;
};

}  // namespace battle
