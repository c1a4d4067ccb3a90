#include "host/settings_file.h"

#include <fmt/core.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace platform {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Settings::AnalyticsKeys, androidDebug, androidRelease, iPhone)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Settings::SocialAddresses, facebookAndroidApp, facebookIPhoneApp, facebookWeb,
                                   twitterWeb, googleWeb)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Settings::Leaderboards, dungeons, testLeaderBoard)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Settings, defaultPlayerName, demoPlayerName, versionFileAddress, supportAddress,
                                   appStoreId, analyticsKeys, social, androidAchievements, gameCenterVars)

}  // namespace platform

namespace host {
namespace {

using nlohmann::json;

/// A misspelt key would otherwise leave its setting at the default without a word.
void requireKnownKeys(const json& given, const json& known) {
    for (const auto& [key, value] : given.items()) {
        if (!known.contains(key)) {
            throw std::runtime_error(fmt::format("there is no setting \"{}\"", key));
        }
        if (value.is_object()) {
            requireKnownKeys(value, known[key]);
        }
    }
}

}  // namespace

platform::Settings readSettings(const std::filesystem::path& file, platform::Settings settings) {
    try {
        std::ifstream stream(file);
        if (!stream) {
            throw std::runtime_error("it cannot be opened");
        }
        const json given = json::parse(stream);
        if (!given.is_object()) {
            throw std::runtime_error("it holds no JSON object");
        }
        json merged = settings;
        merged.merge_patch(given);
        merged.get_to(settings);
        requireKnownKeys(given, settings);
        return settings;
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("cannot read the settings file {}: {}", file.string(), error.what()));
    }
}

}  // namespace host
