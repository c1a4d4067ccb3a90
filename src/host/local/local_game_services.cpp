/*
 * Plays a sign-in, achievement and leaderboard service, handing results back through a timed
 * queue. Requests change the records at once and their listeners hear of it in a later `poll`;
 * signing in is different, as `connected` turns true only when the queued answer runs. Whether a
 * request fails is settled when it is made, so a logout in between does not spoil an answer
 * already queued. Best scores are read at construction and written back whenever one improves, and
 * a lower value is the better one.
 */
#include "host/local/local_game_services.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <sstream>

namespace host {
namespace {

using platform::Achievement;
using platform::AnswerListener;
using platform::Player;
using platform::Score;
using platform::ServiceError;

/// A line for each leaderboard: the player's best score, a blank, and the leaderboard's identifier.
constexpr const char* scoresFile = "localGameServices.dat";

/// Game Center knows the achievement "adventureBegun" as "Adventure.Begun".
std::string dottedName(const std::string& key) {
    std::string name;
    // Unsigned, because isupper and toupper are undefined for the negative values that a plain
    // char can hold.
    for (const unsigned char letter : key) {
        if (std::isupper(letter) != 0) {
            name += '.';
        }
        // Only the first letter finds `name` empty and is raised: "adventureBegun" starts with
        // "A", and its "B" already has a dot before it.
        name += static_cast<char>(name.empty() ? std::toupper(letter) : letter);
    }
    return name;
}

}  // namespace

LocalGameServices::LocalGameServices(const platform::Clock& clock, const platform::Settings& settings,
                                     platform::Files& files)
    : settings_(settings), files_(files), answers_(clock) {
    readScores();
}

// Serves the requests that need a signed-in player. The result holds either the error or the data,
// never both, and is fixed here, before the delay begins.
template <typename Data>
void LocalGameServices::answer(AnswerListener<Data> listener, std::optional<Data> data) {
    platform::Answer<Data> result{.error = refusal()};
    if (!result.error) {
        result.data = std::move(data);
    }
    answers_.post(behaviour, [listener = std::move(listener), result = std::move(result)] { listener(result); });
}

void LocalGameServices::start(platform::GameServicesProvider provider,
                              std::function<void(const platform::StartEvent&)> listener) {
    startedAs = provider;
    // Uses the provider stored just above. Both answers get the same delay, and the queue keeps
    // equal times in the order of posting, so the sign-in screen is announced before the result.
    if (isGameCenter()) {
        answers_.post(behaviour, [listener] { listener({.showsSignIn = true}); });
    }
    // Capturing `this` is sound because the queue is a member and its answers cannot outlive the
    // object.
    answers_.post(behaviour, [this, listener = std::move(listener), error = failure()] {
        const bool signedIn = isGameCenter() && !error;
        // A start that fails, or that uses another provider, leaves a player signed in who already
        // was. `login` differs: its failure signs the player out.
        connected = connected || signedIn;
        listener({.error = error, .signedIn = signedIn});
    });
}

void LocalGameServices::login(platform::ResultListener listener) {
    answers_.post(behaviour, [this, listener = std::move(listener), error = failure()] {
        connected = !error;
        listener(error);
    });
}

// Each attempt is recorded in `unlocks`, but it counts as earned only when the player is signed in
// and the service works. The caller gets no answer either way.
void LocalGameServices::unlockAchievement(const platform::AchievementUnlock& unlock) {
    unlocks.push_back(unlock);
    if (!refusal()) {
        earned.insert(unlock.identifier);
    }
}

void LocalGameServices::loadAchievements(AnswerListener<std::vector<Achievement>> listener) {
    std::vector<Achievement> achievements = allAchievements();
    // For Game Center the list holds only completed achievements; for another provider it holds
    // them all, each with its flag.
    if (isGameCenter()) {
        std::erase_if(achievements, [](const Achievement& each) { return !each.isCompleted; });
    }
    answer(std::move(listener), std::optional(std::move(achievements)));
}

void LocalGameServices::loadAchievementDescriptions(AnswerListener<std::vector<Achievement>> listener) {
    answer(std::move(listener), std::optional(allAchievements()));
}

void LocalGameServices::submitScore(const std::string& leaderboard, std::int64_t value,
                                    platform::ResultListener listener) {
    submissions.emplace_back(leaderboard, value);
    if (!refusal()) {
        // try_emplace leaves an existing entry alone and returns it. With a best of 90, a value of
        // 80 replaces it and is saved, while 95 or another 90 changes nothing and writes no file.
        const auto [entry, isNew] = bestScores.try_emplace(leaderboard, value);
        if (isNew || value < entry->second) {
            entry->second = value;
            writeScores();
        }
    }
    answers_.post(behaviour, [listener = std::move(listener), error = refusal()] { listener(error); });
}

void LocalGameServices::loadScores(const platform::ScoreQuery& query, AnswerListener<platform::ScorePage> listener) {
    scoreQueries.push_back(query);
    platform::ScorePage page;
    for (const Score& score : ranking(query)) {
        // Ranks start at 1 and both ends are included, so a query from 1 to 10 gives up to ten
        // rows.
        if (score.rank >= query.first && score.rank <= query.last) {
            page.rows.push_back(score);
        }
        // Set even when the player's rank lies outside the rows asked for.
        if (isGameCenter() && score.playerId == localPlayer.playerId) {
            page.localPlayerScore = score;
        }
    }
    answer(std::move(listener), std::optional(std::move(page)));
}

void LocalGameServices::loadLocalPlayer(AnswerListener<Player> listener) {
    answer(std::move(listener), std::optional(localPlayer));
}

void LocalGameServices::loadPlayers(const std::vector<std::string>& playerIds,
                                    AnswerListener<std::vector<Player>> listener) {
    // The local player goes in first and emplace never overwrites, so a rival with the same
    // identifier cannot take that place.
    std::map<std::string, Player> known{{localPlayer.playerId, localPlayer}};
    for (const auto& [leaderboard, entries] : rivals) {
        for (const Rival& rival : entries) {
            known.emplace(rival.player.playerId, rival.player);
        }
    }
    std::vector<Player> players;
    for (const std::string& playerId : playerIds) {
        // Unknown identifiers are left out, so the answer can be shorter than the request and must
        // be matched by identifier, not by position.
        if (const auto found = known.find(playerId); found != known.end()) {
            players.push_back(found->second);
        }
    }
    answer(std::move(listener), std::optional(std::move(players)));
}

std::optional<ServiceError> LocalGameServices::failure() const {
    if (behaviour.failing) {
        return ServiceError{.code = 1, .message = "The service cannot be reached"};
    }
    return std::nullopt;
}

// Being signed out comes first: the error has code 2 even while the service is also failing.
std::optional<ServiceError> LocalGameServices::refusal() const {
    return connected ? failure() : ServiceError{.code = 2, .message = "Nobody is signed in"};
}

std::vector<Achievement> LocalGameServices::allAchievements() const {
    std::vector<Achievement> achievements;
    for (const auto& [key, androidIdentifier] : settings_.androidAchievements) {
        // Identifiers depend on the provider, and `earned` holds them as they were unlocked, so an
        // achievement earned under one provider's name is not found under a different one.
        const std::string identifier = isGameCenter() ? dottedName(key) : androidIdentifier;
        achievements.push_back({.identifier = identifier, .title = key, .isCompleted = earned.contains(identifier)});
    }
    return achievements;
}

std::vector<Score> LocalGameServices::ranking(const platform::ScoreQuery& query) {
    std::vector<Score> scores;
    // The subscript adds an empty entry for an unknown leaderboard, which is why this method is
    // not const.
    for (const Rival& rival : rivals[query.leaderboard]) {
        if (rival.isFriend || query.scope == platform::PlayerScope::global) {
            scores.push_back({.value = rival.value, .playerId = rival.player.playerId});
        }
    }
    if (const auto own = bestScores.find(query.leaderboard); own != bestScores.end()) {
        scores.push_back({.value = own->second, .playerId = localPlayer.playerId});
    }
    // The player's own score was added last and the sort is stable, so rivals win ties. Rivals at
    // 70 and 90 with an own score of 70 give the rival rank 1, the player rank 2 and the 90 rank
    // 3; ranks are never shared.
    std::ranges::stable_sort(scores, {}, &Score::value);
    for (int rank = 0; Score & score : scores) {
        score.rank = ++rank;
    }
    return scores;
}

void LocalGameServices::readScores() {
    std::istringstream lines(files_.read(scoresFile).value_or(""));
    // The value comes first so that the rest of the line, blanks included, can be the identifier.
    // A missing file reads as empty, and a line without a number ends the reading but keeps the
    // scores before it.
    std::int64_t value = 0;
    for (std::string leaderboard; lines >> value && std::getline(lines >> std::ws, leaderboard);) {
        bestScores[leaderboard] = value;
    }
}

void LocalGameServices::writeScores() {
    std::string lines;
    for (const auto& [leaderboard, value] : bestScores) {
        lines += fmt::format("{} {}\n", value, leaderboard);
    }
    // Without the file the scores still count for this run.
    std::ignore = files_.replace(scoresFile, lines);
}

}  // namespace host
