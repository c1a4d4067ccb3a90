#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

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

void readSettings(const JsonValue& json, PlayerInfo& player) {
    readIfPresent(json, "name", player.name, &JsonValue::asText);
    readIfPresent(json, "language", player.language, &JsonValue::asText);
    readIfPresent(json, "weaponTest", player.weaponTest, &JsonValue::asBool);
    readIfPresent(json, "canSendNotifications", player.canSendNotifications, readConsent);
    readIfPresent(json, "gameVersion", player.gameVersion, readGameVersion);
    if (json.find("soundFxVolume")) {
        player.soundFxVolume = readVolume(json["soundFxVolume"]);
        readIfPresent(json, "musicVolume", player.musicVolume, readVolume);
    }
}

void readPossessions(const JsonValue& json, PlayerInfo& player) {
    player.inventory = readInventory(json["inventory"]);
    readIfPresent(json, "inventorySave", player.inventorySave, readInventory);
    readIfPresent(json, "inventorySlotsBase", player.inventorySlotsBase, &JsonValue::asInt);
    readIfPresent(json, "inventorySlotsAdditional", player.inventorySlotsAdditional, &JsonValue::asInt);
    readIfPresent(json, "purchases", player.purchases, [](const JsonValue& list) { return list.listOf(readPurchase); });
    if (json.find("starterPackOffered")) {
        player.starterPackOffered = readOptionalTime(json["starterPackOffered"]);
        readIfPresent(json, "starterPackShows", player.starterPackShows, &JsonValue::asInt);
    }
}

void readStamina(const JsonValue& json, PlayerInfo& player) {
    readIfPresent(json, "staminaStart", player.staminaStart, &JsonValue::asInt);
    readIfPresent(json, "staminaEnd", player.staminaEnd, &JsonValue::asInt);
    readIfPresent(json, "staminaBought", player.staminaBought, &JsonValue::asInt);
    readIfPresent(json, "staminaReminderScheduled", player.staminaReminderScheduled, readOptionalTime);
    readIfPresent(json, "staminaTextString", player.staminaTextString, &JsonValue::asText);
    readIfPresent(json, "staminaTimeStamp", player.staminaTimeStamp, readWallTime);
}

void readProgress(const JsonValue& json, PlayerInfo& player) {
    player.highestNormalDungeonCompleted = json["highestNormalDungeonCompleted"].asInt();
    readIfPresent(json, "dungeonCount", player.dungeonCount, &JsonValue::asInt);
    readIfPresent(json, "lastDungeonEntered", player.lastDungeonEntered, readLevelId);
    readIfPresent(json, "lastDungeonFailed", player.lastDungeonFailed, readLevelId);
    readIfPresent(json, "tollTime", player.tollTime, readWallTime);
    for (const DungeonKind kind : allOf<DungeonKind>) {
        readIfPresent(json, saveKeys::dungeonTimes(kind), player.dungeonTimes[kind], readDungeonTimes);
    }
}

void readLessons(const JsonValue& json, PlayerInfo& player) {
    const JsonValue tutorials = json["tutorials"];
    for (const Tutorial flag : allOf<Tutorial>) {
        player.tutorials.set(flag, readTutorialState(tutorials.find(nameOf(flag))));
    }
    if (const std::optional<JsonValue> tracker = json.find("hintTracker")) {
        for (const Hint hint : allOf<Hint>) {
            if (const std::optional<JsonValue> counter = tracker->find(nameOf(hint))) {
                readHintCounter(*counter, player.hintTracker[hint]);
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

/// What a migration would rebuild, and only the current format is therefore trusted for.
void readCurrentSections(const JsonValue& json, PlayerInfo& player) {
    player.gearLevel = json["gearLevel"].asInt();
    player.stamina = json["stamina"].asInt();
    player.staminaBase = json["staminaBase"].asInt();
    player.staminaMax = json["staminaMax"].asInt();
    for (const Raider raider : allOf<Raider>) {
        player.characters[raider] = readStats(json[saveKeys::character(raider)]);
    }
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

DecodedSave readSave(const JsonValue& json, const Tuning& tuning) {
    const int format = json["gameSaveVersion"].asInt();
    if (format < tuning.inputVars.resetSaveDataBelow) {
        return OutdatedSave{readOutdatedTutorials(json)};
    }

    // A save without `gameVersion` takes the Android entry, on whatever platform it is read.
    PlayerInfo player = getPlayerInfo({.systemOs = platform::SystemOs::android}, tuning);
    player.gameSaveVersion = format;
    readSettings(json, player);
    readPossessions(json, player);
    readStamina(json, player);
    readProgress(json, player);
    readLessons(json, player);

    const bool isCurrent = format >= tuning.inputVars.gameSaveVersion;
    if (isCurrent) {
        readCurrentSections(json, player);
    } else {
        readOlderDungeonLists(json, player);
    }
    if (std::optional<std::string> fault = isCurrent ? findUnusablePart(player) : findUnusableBelongings(player)) {
        return UnusableSave{*std::move(fault)};
    }
    return player;
}

}  // namespace

DecodedSave decodePlayerInfo(std::string_view text, const Tuning& tuning) {
    const nlohmann::json document = parse(text);
    if (document.is_discarded()) {
        return UnusableSave{"it is not valid JSON"};
    }
    try {
        return readSave(JsonValue(document, "playerInfo"), tuning);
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
