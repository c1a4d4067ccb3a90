// Compares what a save held with what the game writes from the record it read, key by key.
#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "model/save/json_value.h"
#include "model/save/save_format.h"
#include "model/save/save_keys.h"

namespace model {
namespace {

using Json = nlohmann::json;

/// Stands for bytes that are not UTF-8 in the comparison: a noncharacter, which no player types and the writer
/// never writes, so that such a text always differs from what is written.
constexpr std::string_view invalidTextMark = "\xEF\xBF\xBF";

/// What an older format's migration builds anew, whatever the file held.
bool isRebuiltByMigration(std::string_view key) {
    static const std::set<std::string_view> rebuilt{"gameSaveVersion", "gearLevel", "stamina", "staminaBase",
                                                    "staminaMax"};
    return rebuilt.contains(key) || key.ends_with("DungeonList") || key.starts_with("character");
}

/// What an older format's migration gives where the file has nothing: the fields that later formats introduced, and
/// the best-time tables and their entries that it completes. Anything else that a file lacks and the record holds was
/// taken from a new player, and is a change.
bool isGivenByMigration(std::string_view path) {
    static const std::set<std::string_view> given{"gameVersion",
                                                  "staminaReminderScheduled",
                                                  "canSendNotifications",
                                                  "tollTime",
                                                  "tutorials.inventoryInstructionArrow",
                                                  "tutorials.rateUsRequested",
                                                  "tutorials.push",
                                                  "tutorials.slime"};
    const std::string_view top = path.substr(0, path.find_first_of(".["));
    return given.contains(path) || top.ends_with("DungeonTimes");
}

/// A list seen as the object keyed by its positions from 1, its nulls left out.
Json asNumberedObject(const Json& list) {
    Json object = Json::object();
    for (std::size_t index = 0; index < list.size(); ++index) {
        if (!list[index].is_null()) {
            object[std::to_string(index + 1)] = list[index];
        }
    }
    return object;
}

bool isEmptyTable(const Json& value) {
    return (value.is_array() || value.is_object()) && value.empty();
}

class Comparison {
public:
    Comparison(bool olderFormat, std::set<std::string> skipped)
        : olderFormat_(olderFormat), skipped_(std::move(skipped)) {}

    void compare(const Json& held, const Json& written, const std::string& path, int depth) {
        if (held.is_null() && olderFormat_ && (isGivenByMigration(path) || isEmptyTable(written))) {
            return;  // What a later format added, or a table with nothing in it.
        }
        if (isEmptyTable(held) && isEmptyTable(written)) {
            return;
        }
        if (held.is_object() && written.is_array()) {
            compare(held, asNumberedObject(written), path, depth);
            return;
        }
        if (held.is_array() && written.is_object()) {
            compare(asNumberedObject(held), written, path, depth);
            return;
        }
        if (held.is_object() && written.is_object()) {
            compareMembers(held, written, path, depth);
            return;
        }
        if (held.is_array() && written.is_array() && held.size() == written.size() && !held.empty()) {
            for (std::size_t index = 0; index < held.size(); ++index) {
                compare(held[index], written[index], fmt::format("{}[{}]", path, index + 1), depth + 1);
            }
            return;
        }
        if (held != written) {
            changed_.push_back(path);
        }
    }

    [[nodiscard]] std::vector<std::string> changed() && { return std::move(changed_); }

private:
    void compareMembers(const Json& held, const Json& written, const std::string& path, int depth) {
        static const Json absent;
        std::set<std::string> keys;
        for (const auto& [key, value] : held.items()) {
            keys.insert(key);
        }
        for (const auto& [key, value] : written.items()) {
            keys.insert(key);
        }
        for (const std::string& key : keys) {
            if (depth == 0 && (skipped_.contains(key) || (olderFormat_ && isRebuiltByMigration(key)))) {
                continue;
            }
            const auto heldMember = held.find(key);
            const auto writtenMember = written.find(key);
            compare(heldMember == held.end() ? absent : *heldMember,
                    writtenMember == written.end() ? absent : *writtenMember, path.empty() ? key : path + '.' + key,
                    depth + 1);
        }
    }

    bool olderFormat_;
    std::set<std::string> skipped_;
    std::vector<std::string> changed_;
};

/// The progress that a migration carries over from a cached dungeon: its number and status, and of each level its
/// status and a count of tries above 0. Only the first `levelCount` levels count, as the content may have added or
/// removed some.
Json progressOf(const Json& entry, std::size_t levelCount) {
    if (!entry.is_object()) {
        return entry;
    }
    const Json dungeon = entry.value("dungeon", Json());
    Json progress{{"dungeon", dungeon.is_object() ? Json{{"index", dungeon.value("index", Json())},
                                                         {"status", dungeon.value("status", Json())}}
                                                  : dungeon}};
    const Json levels = entry.value("levels", Json());
    if (!levels.is_array()) {
        progress["levels"] = levels;
        return progress;
    }
    Json& kept = progress["levels"] = Json::array();
    for (std::size_t index = 0; index < std::min(levels.size(), levelCount); ++index) {
        const Json& level = levels[index];
        if (!level.is_object()) {
            kept.push_back(level);
            continue;
        }
        Json& levelProgress = kept.emplace_back(Json{{"status", level.value("status", Json())}});
        if (const Json tries = level.value("tries", Json()); !(tries.is_number() && tries.get<double>() <= 0)) {
            levelProgress["tries"] = tries;
        }
    }
    return progress;
}

std::size_t levelCountOf(const Json& entry) {
    return entry.is_object() && entry.contains("levels") && entry["levels"].is_array() ? entry["levels"].size() : 0;
}

/// The number of a cached dungeon, where it can be read.
std::optional<Json> dungeonNumberOf(const Json& entry) {
    if (!entry.is_object() || !entry.contains("dungeon") || !entry["dungeon"].is_object() ||
        !entry["dungeon"].contains("index") || !entry["dungeon"]["index"].is_number()) {
        return std::nullopt;
    }
    return entry["dungeon"]["index"];
}

/// An entry of a list of which more than a few keys changed, such as an item put in the place of another, is named as
/// a whole: by the shortest entry that holds them.
std::vector<std::string> namedByEntry(const std::vector<std::string>& keys) {
    constexpr std::size_t fewKeys = 3;
    const auto entriesOf = [](const std::string& key) {
        std::vector<std::string> entries;
        for (std::size_t end = key.find(']'); end != std::string::npos; end = key.find(']', end + 1)) {
            entries.push_back(key.substr(0, end + 1));
        }
        return entries;
    };
    std::map<std::string, std::size_t> counts;
    for (const std::string& key : keys) {
        for (const std::string& entry : entriesOf(key)) {
            ++counts[entry];
        }
    }
    std::vector<std::string> named;
    for (const std::string& key : keys) {
        std::string name = key;
        for (const std::string& entry : entriesOf(key)) {
            if (counts[entry] > fewKeys) {
                name = entry;
                break;
            }
        }
        if (std::ranges::find(named, name) == named.end()) {
            named.push_back(std::move(name));
        }
    }
    return named;
}

}  // namespace

Json heldJson(std::string_view text) {
    Json held = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (held.is_discarded()) {
        held = Json::parse(replaceInvalidUtf8(text, invalidTextMark), nullptr, /*allow_exceptions=*/false);
    }
    return held;
}

std::vector<std::string> findChangedKeys(const Json& held, const PlayerInfo& player, bool olderFormat) {
    std::set<std::string> skipped;
    if (olderFormat) {
        // Both were set together by the format that brought them in, and so are given together by the migration.
        for (const auto& [first, second] :
             {std::pair{"soundFxVolume", "musicVolume"}, std::pair{"starterPackOffered", "starterPackShows"}}) {
            if (!held.contains(first) || held[first].is_null()) {
                skipped.insert({first, second});
            }
        }
    }
    Comparison comparison(olderFormat, std::move(skipped));
    const Json written = Json::parse(encodePlayerInfo(player));
    comparison.compare(held, written, "", 0);
    if (olderFormat && held.is_object()) {
        // The migration builds every cached dungeon again and carries over only its progress, which has to survive.
        // It drops a dungeon that the content no longer has.
        for (const DungeonKind kind : allOf<DungeonKind>) {
            const std::string key = saveKeys::dungeonList(kind);
            const Json heldList = held.value(key, Json());
            const Json writtenList = written.value(key, Json());
            if (heldList.is_null() && kind == DungeonKind::toll) {
                continue;  // The migration makes the list that a later format brought in.
            }
            if (!heldList.is_array() || !writtenList.is_array()) {
                comparison.compare(heldList, writtenList, key, 1);
                continue;
            }
            for (std::size_t position = 0; position < heldList.size(); ++position) {
                const Json& entry = heldList[position];
                const std::optional<Json> number = dungeonNumberOf(entry);
                const auto rebuilt = std::ranges::find_if(
                    writtenList, [&](const Json& written) { return number && dungeonNumberOf(written) == number; });
                if (number && rebuilt == writtenList.end()) {
                    continue;
                }
                const Json writtenEntry = rebuilt == writtenList.end() ? Json() : *rebuilt;
                const std::size_t both = std::min(levelCountOf(entry), levelCountOf(writtenEntry));
                comparison.compare(progressOf(entry, both), progressOf(writtenEntry, both),
                                   fmt::format("{}[{}]", key, position + 1), 2);
            }
        }
    }
    return namedByEntry(std::move(comparison).changed());
}

}  // namespace model
