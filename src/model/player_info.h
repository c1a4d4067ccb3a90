// The player record: everything that is saved of one player.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/dungeon.h"
#include "model/game_version.h"
#include "model/hint_tracker.h"
#include "model/inventory.h"
#include "model/tutorials.h"

namespace model {

/// What the next low-stamina refusal offers, until the player allows notifications.
enum class NotificationConsent { offerNotification, offerPurchase, allowed };

/// One granted real-money purchase. Texts that the store did not give are empty.
struct PurchaseRecord {
    std::string productIdentifier;
    std::string state;
    std::string signature;
    std::string originalReceipt;
    std::string originalIdentifier;  ///< The store's transaction identifier: each is granted only once.
    std::string originalDate;
    std::string consumedReceipt;
    std::string consumedIdentifier;
    std::string consumedDate;

    bool operator==(const PurchaseRecord&) const = default;
};

struct PlayerInfo {
    std::string name;
    bool weaponTest = false;  ///< Debug switch: every hit deals the weapon's combo damage.
    NotificationConsent canSendNotifications = NotificationConsent::offerNotification;
    int gameSaveVersion = 0;
    GameVersionState gameVersion;
    std::string language;
    double soundFxVolume = 0;
    double musicVolume = 0;

    std::optional<WallTime> starterPackOffered;  ///< When the running offer ends.
    int starterPackShows = 0;  ///< The completed dungeon from which the pack is offered; 0 for no more offers.
    std::vector<PurchaseRecord> purchases;

    int gearLevel = 1;  ///< The sum over the nine worn items.
    Inventory inventory;
    std::optional<Inventory> inventorySave;  ///< The player's own inventory while the backpack's first tutorial runs.
    int inventorySlotsBase = 5;
    int inventorySlotsAdditional = 0;
    EnumMap<Raider, CharacterStats> characters;
    HitPattern characterYellow{.hits = {true}};

    // Stamina is stored in seconds of refill and shown divided by `staminaDivisor`.
    int stamina = 0;
    int staminaStart = 0;
    int staminaEnd = 0;
    int staminaMax = 0;  ///< `staminaBase` + `staminaBought`.
    int staminaBase = 0;
    int staminaBought = 0;
    std::optional<WallTime> staminaReminderScheduled;  ///< When the "staminaFull" notification fires.
    std::optional<std::string> staminaTextString;
    WallTime staminaTimeStamp;

    int dungeonCount = 0;  ///< Levels started; the clock of the hint counters.
    LevelId lastDungeonEntered;
    LevelId lastDungeonFailed;
    WallTime tollTime;  ///< From when the next locked mission may be played.
    int highestNormalDungeonCompleted = 0;
    EnumMap<DungeonKind, DungeonList> dungeonLists;
    EnumMap<DungeonKind, DungeonTimes> dungeonTimes;

    Tutorials tutorials;
    HintTracker hintTracker;

    /// The shop grants bought slots up to this many, and a save that holds more is brought down to it. The open
    /// backpack lays out every slot in every frame, so that beyond a thousand or so it would keep a core busy.
    static constexpr int maxInventorySlotsAdditional = 1'000;

    [[nodiscard]] int inventorySlots() const { return inventorySlotsBase + inventorySlotsAdditional; }

    /// The number of the normal dungeon that the player has to clear next.
    [[nodiscard]] int nextNormalDungeon() const { return highestNormalDungeonCompleted + 1; }

    bool operator==(const PlayerInfo&) const = default;
};

// These look a dungeon up by kind and number, so an id stays good while the lists slide. They give null for what is
// not cached. Do not keep the pointers.
[[nodiscard]] DungeonEntry* findDungeon(PlayerInfo& player, DungeonKind kind, int number);
[[nodiscard]] const DungeonEntry* findDungeon(const PlayerInfo& player, DungeonKind kind, int number);
[[nodiscard]] DungeonLevel* findLevel(PlayerInfo& player, const LevelId& id);
[[nodiscard]] const DungeonLevel* findLevel(const PlayerInfo& player, const LevelId& id);

[[nodiscard]] std::optional<Milliseconds> bestTime(const PlayerInfo& player, const LevelId& id);

}  // namespace model
