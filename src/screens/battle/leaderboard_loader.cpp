/*
 * Runs a chain in which each answer starts the next request: post a record if there is one, load
 * the local player, load the scores, then load the names of the listed players. Scores are asked
 * for among friends first and globally if that gives too few rows. The callbacks capture this, so
 * the loader must stay in place while its scope lives.
 */
#include "screens/battle/leaderboard_loader.h"

#include <algorithm>

namespace battle {
namespace {

using platform::Answer;
using platform::PlayerScope;

/// For each scope; after that the rows are shown as they are.
constexpr int mostReloads = 3;
constexpr engine::Millis reloadDelay = 1000ms;

}  // namespace

LeaderboardLoader::LeaderboardLoader(platform::GameServices& service, engine::Scope& scope, const base::Log& log,
                                     Request request)
    : service_(service), scope_(scope), log_(log), request_(std::move(request)) {
    if (!request_.newRecord) {
        loadLocalPlayer();
        return;
    }
    log_.line("Setting High Score = {} {}", request_.leaderboard, *request_.newRecord);
    service_.submitScore(request_.leaderboard, *request_.newRecord,
                         scope_.guard([this](const std::optional<platform::ServiceError>& error) {
                             if (error) {
                                 log_.line("Error: Set High Score");
                             } else {
                                 loadLocalPlayer();
                             }
                         }));
}

void LeaderboardLoader::loadLocalPlayer() {
    service_.loadLocalPlayer(scope_.guard([this](const Answer<platform::Player>& answer) {
        if (answer.error || !answer.data) {
            log_.line("Error: Load Local Player");
            return;
        }
        localPlayer_ = *answer.data;
        // The default attempt asks for the friends' rows from 1 to 25.
        loadScores({});
    }));
}

void LeaderboardLoader::loadScores(const Attempt& attempt) {
    const platform::ScoreQuery query{.leaderboard = request_.leaderboard,
                                     .scope = attempt.scope,
                                     .first = attempt.first,
                                     .last = attempt.recentred ? attempt.first + rowCount : rowCount};
    service_.loadScores(query, scope_.guard([this, attempt](const Answer<platform::ScorePage>& answer) {
        if (answer.error) {
            log_.line("Error: Load {} Scores", attempt.scope == PlayerScope::global ? "Global" : "Friend");
            return;
        }
        // A missing page counts as an empty one, so the fallback in takeScores still runs.
        const platform::ScorePage page = answer.data.value_or(platform::ScorePage{});
        // When the retry returns true it has already arranged another request, and the rows of
        // this answer are dropped.
        if (!request_.checksOwnEntry || !retryForOwnEntry(attempt, page.localPlayerScore)) {
            takeScores(attempt.scope, page.rows);
        }
    }));
}

bool LeaderboardLoader::retryForOwnEntry(Attempt attempt, const std::optional<platform::Score>& own) {
    // Lower times are better: with a new record of 90000, an own entry of 95000 is still the old
    // one.
    const bool outdated = !own || (request_.newRecord && own->value > *request_.newRecord);
    // The count travels in the copied attempt. It allows reloads at 0, 1 and 2, and a fourth
    // outdated answer falls through.
    if (outdated && attempt.reloads++ < mostReloads) {
        log_.line("Leaderboard not updated with {}. Reloading!", own ? "latest high score" : "a player score");
        scope_.after(reloadDelay, [this, attempt] { loadScores(attempt); });
        return true;
    }
    // The exchange marks the attempt as recentred, so this happens once at most and cannot loop.
    if (own && own->rank > rowCount && !std::exchange(attempt.recentred, true)) {
        // An own rank of 40 gives 40 - 12 = 28 as the first row.
        attempt.first = std::max(1, own->rank - rowCount / 2);
        loadScores(attempt);
        return true;
    }
    return false;
}

void LeaderboardLoader::takeScores(PlayerScope scope, const std::vector<platform::Score>& rows) {
    if (scope == PlayerScope::friendsOnly && rows.size() <= 1) {
        log_.line("{}", rows.empty() ? "No Friend Leaderboard Exists"
                                     : "Only Player Data Exists in the 'Friends' Leaderboard");
        // A fresh attempt resets the reload count and the recentring for the global scope.
        loadScores({.scope = PlayerScope::global});
        return;
    }
    if (rows.empty()) {
        log_.line("No Global Leaderboard Exists");
        return;
    }

    // Must come before the names are requested, since onAliases may rely on the rows being known.
    request_.onScores(rows);
    std::vector<std::string> playerIds;
    std::ranges::transform(rows, std::back_inserter(playerIds), &platform::Score::playerId);
    log_.line("Requesting Player Aliases");
    service_.loadPlayers(playerIds, scope_.guard([this](const Answer<std::vector<platform::Player>>& answer) {
        if (answer.error || !answer.data) {
            log_.line("Error: Load Player IDs");
        } else {
            request_.onAliases(localPlayer_, *answer.data);
        }
    }));
}

}  // namespace battle
