#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "model/formulas.h"
#include "model/new_record.h"
#include "model/record_check.h"
#include "model/save/save_format.h"
#include "model/save/save_keys.h"
#include "model/save/section_readers.h"

namespace model {
namespace {

nlohmann::json parse(std::string_view text) {
    return nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
}

/// Leaves `field` as it is when the key is absent.
template <typename T, typename Read>
void readIfPresent(const JsonValue& json, std::string_view key, T& field, Read read) {
    if (const std::optional<JsonValue> value = json.find(key)) {
        field = std::invoke(read, *value);
    }
}

Seconds readSeconds(const JsonValue& json) {
    return Seconds(std::llround(json.asNumber(JsonValue::longestTime)));
}

WallTime readWallTime(const JsonValue& json) {
    return WallTime(readSeconds(json));
}

/// False and 0 both stand for none.
std::optional<WallTime> readOptionalTime(const JsonValue& json) {
    const bool none = json.isBool() ? !json.asBool() : readWallTime(json) == WallTime{};
    return none ? std::nullopt : std::optional(readWallTime(json));
}

double readVolume(const JsonValue& json) {
    return std::clamp(json.asNumber(), 0.0, 1.0);
}

NotificationConsent readConsent(const JsonValue& json) {
    if (json.isBool()) {
        return json.asBool() ? NotificationConsent::allowed : NotificationConsent::offerNotification;
    }
    return json.asText() == "offerPurchase" ? NotificationConsent::offerPurchase
                                            : NotificationConsent::offerNotification;
}

/// A malformed entry counts as none: it came off the network, and is no reason to give up a save that recorded it.
std::optional<VersionEntry> findVersionEntry(const JsonValue& json, std::string_view key) {
    try {
        const std::vector<JsonValue> parts = json[key].elements(3);
        return VersionEntry{
            .number = parts[0].asNumber(), .updateRequired = parts[1].asBool(), .grace = readSeconds(parts[2])};
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

GameVersionState readGameVersion(const JsonValue& json) {
    GameVersionState state{.version = findVersionEntry(json, "version")};
    readIfPresent(json, "lastCheckTime", state.lastCheckTime, readWallTime);
    readIfPresent(json, "currentlyDownLoading", state.currentlyDownLoading, &JsonValue::asBool);
    readIfPresent(json, "downloadFailed", state.downloadFailed, &JsonValue::asBool);
    readIfPresent(json, "updateFoundTime", state.updateFoundTime, readWallTime);
    return state;
}

PurchaseRecord readPurchase(const JsonValue& json) {
    PurchaseRecord purchase;
    for (const auto& [key, field] : saveKeys::purchaseFields) {
        readIfPresent(json, key, purchase.*field, &JsonValue::asText);
    }
    return purchase;
}

TutorialState readTutorialState(const std::optional<JsonValue>& json) {
    if (!json) {
        return TutorialState::absent;
    }
    if (json->isText() && json->asText() == "inProgress") {
        return TutorialState::inProgress;
    }
    return json->asBool() ? TutorialState::done : TutorialState::pending;
}

/// A measure can be a sum of counts, and so lie beyond what any one count may reach.
int readMeasure(const JsonValue& json) {
    return static_cast<int>(std::clamp<double>(json.asNumber(std::numeric_limits<int>::max()), -maxCount, maxCount));
}

void readHintCounter(const JsonValue& json, HintCounter& counter) {
    const std::size_t historyLength = counter.lastCounts.size();
    counter.count = readMeasure(json["count"]);
    counter.lastHint = json["lastHint"].asInt();
    counter.lastCounts = json["lastCounts"].listOf(readMeasure);
    counter.lastCounts.resize(historyLength);
    readIfPresent(json, "revival", counter.revival, &JsonValue::asInt);
}

void readSettings(const JsonValue& json, PlayerInfo& player, SaveRepairs& repairs) {
    readOrReset(json, "name", player.name, &JsonValue::asText, repairs);
    readOrReset(json, "language", player.language, &JsonValue::asText, repairs);
    readOrReset(json, "weaponTest", player.weaponTest, &JsonValue::asBool, repairs);
    readOrReset(json, "canSendNotifications", player.canSendNotifications, readConsent, repairs);
    readOrReset(json, "gameVersion", player.gameVersion, readGameVersion, repairs);
    if (json.find("soundFxVolume")) {
        readOrReset(json, "soundFxVolume", player.soundFxVolume, readVolume, repairs);
        readOrReset(json, "musicVolume", player.musicVolume, readVolume, repairs);
    }
}

void readPossessions(const JsonValue& json, PlayerInfo& player, SaveRepairs& repairs) {
    player.inventory = readInventory(json["inventory"], repairs);
    if (const std::optional<JsonValue> parked = json.find("inventorySave")) {
        player.inventorySave = readInventory(*parked, repairs);
    }
    readOrReset(json, "inventorySlotsBase", player.inventorySlotsBase, &JsonValue::asInt, repairs,
                [](int slots) { return slots >= 1; });
    readOrReset(json, "inventorySlotsAdditional", player.inventorySlotsAdditional, &JsonValue::asInt, repairs,
                notNegative);
    // More than the shop grants was never bought; the player keeps the most that could have been.
    player.inventorySlotsAdditional =
        std::min(player.inventorySlotsAdditional, PlayerInfo::maxInventorySlotsAdditional);
    readOrReset(
        json, "purchases", player.purchases, [](const JsonValue& list) { return list.listOf(readPurchase); }, repairs);
    if (json.find("starterPackOffered")) {
        readOrReset(json, "starterPackOffered", player.starterPackOffered, readOptionalTime, repairs);
        readOrReset(json, "starterPackShows", player.starterPackShows, &JsonValue::asInt, repairs);
    }
}

void readStamina(const JsonValue& json, PlayerInfo& player, SaveRepairs& repairs) {
    // Copies and a cache that the game writes again by itself: nothing is lost with them, so nothing is said.
    SaveRepairs unheard;
    readOrReset(json, "staminaStart", player.staminaStart, &JsonValue::asInt, unheard);
    readOrReset(json, "staminaEnd", player.staminaEnd, &JsonValue::asInt, unheard);
    readOrReset(json, "staminaTextString", player.staminaTextString, &JsonValue::asText, unheard);
    readOrReset(json, "staminaBought", player.staminaBought, &JsonValue::asInt, repairs, notNegative);
    readOrReset(json, "staminaReminderScheduled", player.staminaReminderScheduled, readOptionalTime, repairs);
    readOrReset(json, "staminaTimeStamp", player.staminaTimeStamp, readWallTime, repairs);
}

void readProgress(const JsonValue& json, PlayerInfo& player, SaveRepairs& repairs) {
    readOrReset(json, "highestNormalDungeonCompleted", player.highestNormalDungeonCompleted, &JsonValue::asInt, repairs,
                notNegative, false);
    readOrReset(json, "dungeonCount", player.dungeonCount, &JsonValue::asInt, repairs, notNegative);
    const auto namesADungeon = [](const LevelId& id) { return id.dungeon >= 1; };
    readOrReset(json, "lastDungeonEntered", player.lastDungeonEntered, readLevelId, repairs, namesADungeon);
    readOrReset(json, "lastDungeonFailed", player.lastDungeonFailed, readLevelId, repairs, namesADungeon);
    readOrReset(json, "tollTime", player.tollTime, readWallTime, repairs);
    for (const DungeonKind kind : allOf<DungeonKind>) {
        readOrReset(json, saveKeys::dungeonTimes(kind), player.dungeonTimes[kind], readDungeonTimes, repairs);
    }
}

void readLessons(const JsonValue& json, PlayerInfo& player, SaveRepairs& repairs) {
    const JsonValue tutorials = json["tutorials"];
    const Tutorials defaults;
    bool allRead = true;
    for (const Tutorial flag : allOf<Tutorial>) {
        try {
            player.tutorials.set(flag, readTutorialState(tutorials.find(nameOf(flag))));
        } catch (const JsonError&) {
            player.tutorials.set(flag, defaults.state(flag));
            allRead = false;
        }
    }
    if (!allRead) {
        repairs.reset.emplace_back("tutorials");
    }
    if (const std::optional<JsonValue> tracker = json.find("hintTracker")) {
        for (const Hint hint : allOf<Hint>) {
            HintCounter read = player.hintTracker[hint];
            try {
                if (const std::optional<JsonValue> counter = tracker->find(nameOf(hint))) {
                    readHintCounter(*counter, read);
                    player.hintTracker[hint] = std::move(read);
                }
            } catch (const JsonError&) {
                repairs.reset.emplace_back(fmt::format("hintTracker.{}", nameOf(hint)));
            }
        }
    }
}

Tutorials readOutdatedTutorials(const JsonValue& json) {
    Tutorials tutorials;
    const std::optional<JsonValue> flags = json.find("tutorials");
    for (const Tutorial flag : allOf<Tutorial>) {
        try {
            tutorials.set(flag, flags ? readTutorialState(flags->find(nameOf(flag))) : TutorialState::absent);
        } catch (const JsonError&) {
            tutorials.set(flag, TutorialState::absent);
        }
    }
    return tutorials;
}

/// The highest normal dungeon that the cached list shows as cleared; those before its first have all been cleared,
/// or the list would not have slid past them.
int highestClearedInList(const PlayerInfo& player) {
    const DungeonList& list = player.dungeonLists[DungeonKind::normal];
    int highest = list.empty() ? 0 : list.front().dungeon.index - 1;
    for (const DungeonEntry& entry : list) {
        if (entry.dungeon.status == ProgressStatus::clear) {
            highest = std::max(highest, entry.dungeon.index);
        }
    }
    return highest;
}

/// The stats, the gear level and the stamina meter follow from the worn gear, so a save that lacks them, or holds
/// what no gear gives, has them worked out again.
void readDerivedValues(const JsonValue& json, PlayerInfo& player, const Tuning& tuning, SaveRepairs& repairs) {
    bool allRead = true;
    const auto attempt = [&allRead](const auto& read) {
        try {
            read();
        } catch (const JsonError&) {
            allRead = false;
        }
    };
    attempt([&] { player.gearLevel = json["gearLevel"].asInt(); });
    attempt([&] { player.staminaBase = json["staminaBase"].asInt(); });
    attempt([&] { player.staminaMax = json["staminaMax"].asInt(); });
    for (const Raider raider : allOf<Raider>) {
        attempt([&] { player.characters[raider] = readStats(json[saveKeys::character(raider)]); });
    }
    if (!allRead || !hasUsableStats(player)) {
        applyWornGear(player, tuning);
        repairs.derived = true;
    }
    // A full meter is what a new party has.
    player.stamina = player.staminaMax;
    readOrReset(json, "stamina", player.stamina, &JsonValue::asInt, repairs, anyValue, false);
}

/// What a migration would rebuild, and only the current format is therefore trusted for.
void readCurrentSections(const JsonValue& json, PlayerInfo& player, const Tuning& tuning, SaveRepairs& repairs) {
    readDerivedValues(json, player, tuning, repairs);
    for (const DungeonKind kind : allOf<DungeonKind>) {
        player.dungeonLists[kind] = json[saveKeys::dungeonList(kind)].listOf(readDungeon);
        renumber(player.dungeonLists[kind]);
    }
}

void readOlderDungeonLists(const JsonValue& json, PlayerInfo& player) {
    for (const DungeonKind kind : allOf<DungeonKind>) {
        const std::string key = saveKeys::dungeonList(kind);
        if (kind != DungeonKind::toll || json.find(key)) {
            player.dungeonLists[kind] = json[key].listOf(readDungeonProgress);
        }
    }
}

DecodedSave readSave(const JsonValue& json, const Tuning& tuning, SaveRepairs& repairs) {
    const int format = json["gameSaveVersion"].asInt();
    if (format < tuning.inputVars.resetSaveDataBelow) {
        return OutdatedSave{readOutdatedTutorials(json)};
    }

    // A save without `gameVersion` takes the Android entry, on whatever platform it is read.
    PlayerInfo player = getPlayerInfo({.systemOs = platform::SystemOs::android}, tuning);
    player.gameSaveVersion = format;
    readSettings(json, player, repairs);
    readPossessions(json, player, repairs);
    readStamina(json, player, repairs);
    readProgress(json, player, repairs);
    readLessons(json, player, repairs);

    const bool isCurrent = format >= tuning.inputVars.gameSaveVersion;
    if (isCurrent) {
        readCurrentSections(json, player, tuning, repairs);
    } else {
        readOlderDungeonLists(json, player);
    }
    // Progress that cannot be read is counted again from the list, so none of it starts afresh.
    if (std::erase(repairs.reset, "highestNormalDungeonCompleted") != 0) {
        player.highestNormalDungeonCompleted = highestClearedInList(player);
        repairs.derived = true;
    }
    if (std::optional<std::string> fault = isCurrent ? findUnusablePart(player) : findUnusableBelongings(player)) {
        return UnusableSave{*std::move(fault)};
    }
    return player;
}

}  // namespace

DecodedSave decodePlayerInfo(std::string_view text, const Tuning& tuning, SaveRepairs* repairs) {
    const nlohmann::json document = parse(text);
    if (document.is_discarded()) {
        return UnusableSave{"it is not valid JSON"};
    }
    SaveRepairs ignored;
    SaveRepairs& noted = repairs != nullptr ? *repairs : ignored;
    noted = {};
    try {
        return readSave(JsonValue(document, "playerInfo"), tuning, noted);
    } catch (const JsonError& error) {
        return UnusableSave{error.what()};
    }
}

VersionTable decodeVersionFile(std::string_view text) {
    const nlohmann::json document = parse(text);
    const JsonValue json(document, "versions");
    return {.android = findVersionEntry(json, nameOf(platform::SystemOs::android)),
            .iPhone = findVersionEntry(json, nameOf(platform::SystemOs::iPhone))};
}

}  // namespace model
