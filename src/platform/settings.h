// Every address, key and service identifier of a build, as content/settings.json gives them.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace platform {

struct Settings {
    struct AnalyticsKeys {
        std::string androidDebug;
        std::string androidRelease;
        std::string iPhone;
    };

    struct SocialAddresses {
        std::string facebookAndroidApp;
        std::string facebookIPhoneApp;
        std::string facebookWeb;
        std::string twitterWeb;
        std::string googleWeb;
    };

    struct Leaderboards {
        /// The first belongs to normal dungeon 1.
        std::vector<std::string> dungeons;
        std::string testLeaderBoard;
    };

    /// The names that a new record and the debug panel's demo record carry.
    std::string defaultPlayerName;
    std::string demoPlayerName;

    std::string versionFileAddress;
    std::string supportAddress;
    std::string appStoreId;
    AnalyticsKeys analyticsKeys;
    SocialAddresses social;

    /// Google Play's identifier for each achievement key, such as "adventureBegun".
    std::map<std::string, std::string> androidAchievements;

    /// By platform name: "Android" and "iPhone".
    std::map<std::string, Leaderboards> gameCenterVars;
};

}  // namespace platform
