/*
 * Reads a JSON file and lays it over a set of defaults. The defaults are turned into JSON
 * themselves and serve as the model: the file's values are checked against it for their kind,
 * merged into it, and the result is converted back to settings. Unknown keys are looked for last,
 * against the converted settings. Whatever goes wrong on the way leaves as one runtime_error that
 * names the file.
 */
#include "host/settings_file.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace platform {

// Reading through these conversions throws when a listed key is absent, which is why the file is
// merged into complete defaults first. A member that is not listed here is refused as an unknown
// setting.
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

// Within "social" the key "twitterWeb" becomes "social.twitterWeb"; at the top level the path is
// empty and the key stands alone.
std::string settingName(const std::string& path, const std::string& key) {
    return path.empty() ? key : path + "." + key;
}

/// What a value of the same kind as `example` is, as a player would say it.
std::string_view kindOf(const json& example) {
    // The words are also what requireKnownKinds compares, so kinds that share a wording pass for
    // each other: 3 is accepted where the default is 2.5.
    switch (example.type()) {
        case json::value_t::string:
            return "a text";
        case json::value_t::boolean:
            return "true or false";
        case json::value_t::number_integer:
        case json::value_t::number_unsigned:
        case json::value_t::number_float:
            return "a number";
        case json::value_t::array:
            return "a list";
        case json::value_t::object:
            return "a table of settings";
        default:
            return "something else";
    }
}

/// The first value that is not of the kind that the game expects there. Keys that it does not know are left to
/// `requireKnownKeys`, which reads the merged result: a table such as the achievement ids is empty by default and takes
/// any key.
void requireKnownKinds(const json& given, const json& known, const std::string& path) {
    for (const auto& [key, value] : given.items()) {
        if (!known.contains(key)) {
            continue;
        }
        const json& expected = known[key];
        const std::string name = settingName(path, key);
        // Comparing kinds first guarantees that `expected` is a table whenever the recursion below
        // enters one. It also stops a null, which merge_patch would take as an order to delete the
        // key.
        if (kindOf(value) != kindOf(expected)) {
            throw std::runtime_error(fmt::format("the setting \"{}\" must be {}", name, kindOf(expected)));
        }
        if (value.is_object()) {
            requireKnownKinds(value, expected, name);
        }
        // The default's first element speaks for the whole list. An empty default gives nothing to
        // compare with, so its elements are left to the conversion.
        if (value.is_array() && !expected.empty()) {
            for (const json& element : value) {
                if (kindOf(element) != kindOf(expected.front())) {
                    throw std::runtime_error(
                        fmt::format("the setting \"{}\" must be a list of {}", name, kindOf(expected.front())));
                }
            }
        }
    }
}

/// A misspelt key would otherwise leave its setting at the default without a word.
void requireKnownKeys(const json& given, const json& known, const std::string& path) {
    for (const auto& [key, value] : given.items()) {
        if (!known.contains(key)) {
            throw std::runtime_error(fmt::format("there is no setting \"{}\"", settingName(path, key)));
        }
        if (value.is_object()) {
            requireKnownKeys(value, known[key], settingName(path, key));
        }
    }
}

json parseSettings(const std::filesystem::path& file) {
    std::error_code error;
    // With an error code these calls return false instead of throwing, so a path that cannot be
    // examined is reported as missing.
    if (std::filesystem::is_directory(file, error)) {
        throw std::runtime_error("it is a folder, not a file");
    }
    if (!std::filesystem::exists(file, error)) {
        throw std::runtime_error("there is no such file");
    }
    std::ifstream stream(file, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    // The iterators read the buffer directly and leave the stream's flags alone. A file that did
    // not open has its fail bit set and is caught here.
    if (!stream.good() && !stream.eof()) {
        throw std::runtime_error("it cannot be read");
    }
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) {
        throw std::runtime_error("it is empty");
    }
    json given;
    try {
        given = json::parse(text);
    } catch (const json::parse_error& fault) {
        const std::string_view before = std::string_view(text).substr(0, std::min(fault.byte, text.size()));
        const std::size_t line = 1 + static_cast<std::size_t>(std::ranges::count(before, '\n'));
        throw std::runtime_error(fmt::format("it is not valid JSON (line {})", line));
    }
    if (!given.is_object()) {
        throw std::runtime_error("it holds no JSON object");
    }
    return given;
}

}  // namespace

platform::Settings readSettings(const std::filesystem::path& file, platform::Settings settings) {
    try {
        const json given = parseSettings(file);
        json merged = settings;
        requireKnownKinds(given, merged, "");
        // Tables are merged key by key, but a list replaces the default list whole.
        merged.merge_patch(given);
        merged.get_to(settings);
        // Compares with `settings` and not with `merged`, which has taken in the unknown keys by
        // now.
        requireKnownKeys(given, settings, "");
        return settings;
    } catch (const json::exception&) {
        throw std::runtime_error(
            fmt::format("cannot read the settings file {}: it does not hold the settings that the "
                        "game expects",
                        file.string()));
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("cannot read the settings file {}: {}", file.string(), error.what()));
    }
}

}  // namespace host
