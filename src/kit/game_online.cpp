/*
 * Signs the player in to the platform's game service and reports achievements to it. init() picks
 * the service by operating system, and its callbacks lead to completeLogin(), which marks the run
 * as connected. For a player with a save, the service's list is then compared with the tutorial
 * flags, and what it lacks goes through regrant() to unlockAchievement(). Requests to unlock leave
 * through send(), which fills them in as each system expects.
 */
#include "kit/game_online.h"

#include <algorithm>

#include "kit/game_ui.h"

namespace kit {
namespace {

using model::Tutorial;
using platform::SystemOs;

struct AchievementInfo {
    // Read on iPhone only; elsewhere identifierOf() takes the identifier from the settings.
    std::string_view iPhoneIdentifier;
    /// Records the achievement's event in the player record.
    Tutorial flag{};
    std::string_view logLabel;
};

// The rows carry no keys, so they must stand in the order of AchievementKey: a row out of place
// would tie an achievement to another one's flag and identifier. The sixth row, for instance,
// belongs to meetWolf, which is earned by Tutorial::speed.
constexpr base::EnumMap<AchievementKey, AchievementInfo> achievements{{
    {"Adventure.Begun", Tutorial::dungeon1, "Dungeon 1"},
    {"Backpack.Beginner", Tutorial::dungeon4, "Backpack Beginner"},
    {"Tutorials.Complete", Tutorial::tilePatternBasic, "Tutorials Complete"},
    {"Touch.Shy", Tutorial::push, "Rat"},
    {"Split.Time", Tutorial::slime, "Slime"},
    {"Meet.Wolf", Tutorial::speed, "Wolf"},
    {"Stone.Cold", Tutorial::rock, "Medusa"},
    {"Snails.Pace", Tutorial::slow, "Snail"},
    {"Target.Rich", Tutorial::anger, "Angry"},
    {"Bombardier", Tutorial::bomb, "Goblin"},
    {"Freeze.Frozen", Tutorial::ice, "Minotaur"},
    {"Damage.Dealer", Tutorial::damage, "Golem"},
    {"Poison.Ivy", Tutorial::poison, "Tree Giant"},
    {"Tribal.Touch", Tutorial::finger, "Tribal"},
    {"Blind.Snake", Tutorial::blind, "Snake Eye"},
    {"Death.Rattle", Tutorial::death, "Mummy"},
    {"Cameleon", Tutorial::randomize, "Critter"},
    {"Knockout.Kings", Tutorial::knockout, "Hell Lion"},
    {"True.Fan", Tutorial::rateUsRequested, "Fan"},
    {"Follower", Tutorial::follower, "Follower"},
}};

void logError(const base::Log& log, std::string_view what, const platform::ServiceError& error) {
    log.line("{} errorMessage = {} / errorCode = {}", what, error.message, error.code);
}

// The first line is written with or without an error, so the log also shows that an answer came;
// the details follow only when there is one.
void logEvent(const base::DebugPrinter& debug, const std::optional<platform::ServiceError>& error) {
    debug.pkp("event", {{"isError", fmt::format("{}", error.has_value())}});
    if (error) {
        debug.pkp("event", {{"errorMessage", error->message}, {"errorCode", std::to_string(error->code)}});
    }
}

void logEvent(const base::DebugPrinter& debug, const platform::StartEvent& event) {
    debug.pkp("event",
              {{"type", event.showsSignIn ? "showSignIn" : "init"}, {"signedIn", fmt::format("{}", event.signedIn)}});
    logEvent(debug, event.error);
}

void logEntry(const base::DebugPrinter& debug, const platform::Achievement& entry) {
    debug.pkp("achievement", {{"identifier", entry.identifier},
                              {"title", entry.title},
                              {"isCompleted", fmt::format("{}", entry.isCompleted)}});
}

}  // namespace

void GameOnline::init(bool hasSave, std::optional<model::Tutorials> droppedSave) {
    // Both are stored before a service starts, because completeLogin() and regrant() read them
    // when its callbacks run.
    hasSave_ = hasSave;
    droppedSave_ = std::move(droppedSave);
    // Windows starts Google Play as well, but checkAchievements() and send() have no branch for
    // it, so a login there sends no achievements. Systems not named here start nothing.
    if (ui_.systemOs == SystemOs::android || ui_.systemOs == SystemOs::win) {
        startGooglePlay();
    } else if (ui_.systemOs == SystemOs::iPhone) {
        startGameCenter();
    }
}

bool GameOnline::isConnected() const {
    // completeLogin() sets the flag for either service, not just for Game Center, and nothing
    // resets it.
    return ui_.services.gameServices.isConnected() || gameCenterIsConnected_;
}

void GameOnline::unlockAchievement(AchievementKey key) {
    if (!isConnected()) {
        ui_.log.line("Not Online: Failed trying to Unlock Achievement '{}'", base::nameOf(key));
        return;
    }
    ui_.log.line("Trying to Unlock Achievement '{}'", base::nameOf(key));
    ui_.log.line("Setting Achievement Complete: {}", achievements[key].logLabel);
    send(key);
}

void GameOnline::unlockIfSignedIn(AchievementKey key) {
    if (ui_.services.gameServices.isConnected()) {
        send(key);
    }
}

void GameOnline::startGooglePlay() {
    const auto onLogin = [this](const std::optional<platform::ServiceError>& error) {
        logEvent(ui_.debug, error);
        if (error) {
            logError(ui_.log, "Game Services Login Failed:", *error);
        } else {
            completeLogin();
        }
    };
    // onStart holds its own copy of onLogin, so the login callback stays valid after this function
    // has returned.
    const auto onStart = [this, onLogin](const platform::StartEvent& event) {
        logEvent(ui_.debug, event);
        if (event.error) {
            logError(ui_.log, "Game Services Start Failed:", *event.error);
        } else {
            ui_.log.line("Game Services Start Complete");
            // The login is requested only after a start without an error; a failed start ends with
            // the log line above.
            ui_.services.gameServices.login(scope_.guard(onLogin));
        }
    };
    ui_.services.gameServices.start(platform::GameServicesProvider::googlePlay, scope_.guard(onStart));
}

void GameOnline::startGameCenter() {
    const auto onStart = [this](const platform::StartEvent& event) {
        logEvent(ui_.debug, event);
        // Here the start event itself tells whether the player is signed in, so no login call
        // follows. While the sign-in is being shown the outcome is open, and nothing is reported
        // as unsuccessful; that takes both values to be false.
        if (event.signedIn) {
            completeLogin();
        } else if (!event.showsSignIn) {
            ui_.log.line("Game Services Login Unsuccessful");
        }
    };
    ui_.services.gameServices.start(platform::GameServicesProvider::gameCenter, scope_.guard(onStart));
}

void GameOnline::completeLogin() {
    ui_.log.line("Game Services Login Complete");
    // This must come before the check: regrant() ends in unlockAchievement(), which drops the
    // request unless isConnected() holds.
    gameCenterIsConnected_ = true;
    if (hasSave_) {
        checkAchievements();
    }
}

void GameOnline::checkAchievements() {
    ui_.log.line("Checking For Completed Achievements");
    platform::GameServices& service = ui_.services.gameServices;
    if (ui_.systemOs == SystemOs::android) {
        service.loadAchievements(scope_.guard([this](const AchievementsAnswer& answer) { regrantOnAndroid(answer); }));
    } else if (ui_.systemOs == SystemOs::iPhone) {
        service.loadAchievements(scope_.guard([this](const AchievementsAnswer& answer) { regrantOnIPhone(answer); }));
    }
}

void GameOnline::regrantOnAndroid(const AchievementsAnswer& answer) {
    if (!hasList(answer)) {
        return;
    }
    ui_.log.line("There are {} Achievements", answer.data->size());
    for (const platform::Achievement& entry : *answer.data) {
        logEntry(ui_.debug, entry);
        // On Android one list holds both finished and unfinished entries, so a single request is
        // enough to find what the service lacks.
        if (!entry.isCompleted) {
            regrant(entry.identifier);
        }
    }
}

void GameOnline::regrantOnIPhone(const AchievementsAnswer& answer) {
    if (!hasList(answer)) {
        return;
    }
    ui_.log.line("There are {} Completed Achievements", answer.data->size());
    for (const platform::Achievement& entry : *answer.data) {
        logEntry(ui_.debug, entry);
    }

    // On iPhone the first list holds what the player has earned and the descriptions name the
    // achievements there are, so the missing ones are the difference of the two. The earned list
    // is captured as a copy because `answer` is only a reference and may be gone when the second
    // answer arrives.
    const auto onDescriptions = [this, earned = *answer.data](const AchievementsAnswer& descriptions) {
        if (!hasList(descriptions)) {
            return;
        }
        for (const platform::Achievement& entry : *descriptions.data) {
            // Being in the earned list is what counts; isCompleted is logged but not consulted.
            if (std::ranges::count(earned, entry.identifier, &platform::Achievement::identifier) == 0) {
                regrant(entry.identifier);
            }
        }
    };
    ui_.services.gameServices.loadAchievementDescriptions(scope_.guard(onDescriptions));
}

bool GameOnline::hasList(const AchievementsAnswer& answer) const {
    if (answer.error) {
        if (ui_.systemOs == SystemOs::iPhone) {
            ui_.log.line("Event Error!");
        }
        logEvent(ui_.debug, answer.error);
    } else if (!answer.data) {
        ui_.log.line("No Achievements Returned");
    }
    // An error outweighs any data that came with it. Callers dereference answer.data without
    // another test, so true must keep meaning that a list is present; an empty list passes.
    return !answer.error && answer.data;
}

void GameOnline::regrant(const std::string& identifier) {
    // A replaced save takes the place of the current record completely; the two sets of flags are
    // not merged.
    const model::Tutorials& flags = droppedSave_ ? *droppedSave_ : ui_.playerInfo.tutorials;
    for (const AchievementKey key : base::allOf<AchievementKey>) {
        // Both conditions are needed: on iPhone, "Meet.Wolf" matches meetWolf and is granted only
        // if Tutorial::speed is done. An identifier that fits no key is passed over silently.
        if (identifierOf(key) == identifier && flags.isDone(achievements[key].flag)) {
            unlockAchievement(key);
        }
    }
}

std::string GameOnline::identifierOf(AchievementKey key) const {
    if (ui_.systemOs == SystemOs::iPhone) {
        return std::string(achievements[key].iPhoneIdentifier);
    }
    const auto& identifiers = ui_.services.settings.androidAchievements;
    // The settings are keyed by enumerator name, such as "touchShy", not by the iPhone form
    // "Touch.Shy". Renaming an enumerator therefore breaks the lookup, and a name that isn't found
    // yields an empty string.
    const auto found = identifiers.find(std::string(base::nameOf(key)));
    return found == identifiers.end() ? std::string() : found->second;
}

void GameOnline::send(AchievementKey key) {
    if (ui_.systemOs == SystemOs::android) {
        ui_.services.gameServices.unlockAchievement({.identifier = identifierOf(key)});
    } else if (ui_.systemOs == SystemOs::iPhone) {
        // The iPhone request states its progress, so a full unlock has to say 100 percent.
        ui_.services.gameServices.unlockAchievement(
            {.identifier = identifierOf(key), .percentComplete = 100, .showsCompletionBanner = true});
    }
}

}  // namespace kit
