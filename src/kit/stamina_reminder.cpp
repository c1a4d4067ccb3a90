/*
 * Keeps one pending notification for the moment stamina is full. checkForStaminaReminder decides
 * whether one is wanted, schedule replaces it, and cancelStaminaReminder drops it. The
 * notification's id lives only in this object, while the due time sits in the player record, so a
 * due time can be present without an id.
 */
#include "kit/stamina_reminder.h"

#include "kit/game_ui.h"
#include "model/progress.h"

namespace kit {
namespace {

constexpr const char* typeKey = "type";
constexpr const char* staminaFull = "staminaFull";

/// The first normal dungeon that is not clear, or the first of the list when all are.
const model::DungeonEntry* dungeonAtHand(const model::PlayerInfo& player) {
    constexpr auto kind = model::DungeonKind::normal;
    if (const auto next = model::findFirstIncompleteDungeonAndLevel(player, kind)) {
        return model::findDungeon(player, kind, next->dungeon);
    }
    // An empty list gives null, which the caller must test.
    return player.dungeonLists[kind].empty() ? nullptr : &player.dungeonLists[kind].front();
}

}  // namespace

void StaminaReminder::registerForNotifications() {
    ui_.log.line("Trying to register for notifications");
    ui_.services.notifications.registerForPush();
    ui_.log.line("Register Complete");
}

void StaminaReminder::schedule(std::chrono::seconds secondsUntilStaminaIsFull) {
    model::PlayerInfo& player = ui_.playerInfo;
    if (notificationScheduled_) {
        // Cancelling also clears the due time, so the check that follows can only be stopped by
        // one that this object did not set.
        cancelStaminaReminder();
    }
    // An empty due time compares less than any time and lets the call go on.
    if (player.staminaReminderScheduled > ui_.now()) {
        return;
    }
    if (player.canSendNotifications != model::NotificationConsent::allowed) {
        ui_.log.line("Notification Permission has not been given");
        return;
    }

    // The custom type is what handle looks for when the notification arrives.
    notificationScheduled_ = ui_.services.notifications.schedule(
        secondsUntilStaminaIsFull,
        {.alert = ui_.texts[staminaFull], .badge = 1, .sound = "alert.wav", .custom = {{typeKey, staminaFull}}});
    if (notificationScheduled_) {
        player.staminaReminderScheduled = ui_.now() + secondsUntilStaminaIsFull;
        ui_.log.line("Notification is Scheduled in {}", secondsUntilStaminaIsFull.count());
    } else {
        player.staminaReminderScheduled.reset();
        ui_.log.line("Notification failed to be scheduled");
    }
}

void StaminaReminder::checkForStaminaReminder() {
    ui_.log.line("Checking for stamina reminder");
    const model::PlayerInfo& player = ui_.playerInfo;
    const model::DungeonEntry* dungeon = dungeonAtHand(player);
    if (dungeon && !dungeon->levels.empty() && dungeon->levels.back().staminaCost > player.stamina) {
        // One unit is one second, so 40 of 100 asks for a reminder in 60 seconds.
        schedule(std::chrono::seconds(player.staminaMax - player.stamina));
    } else if (notificationScheduled_) {
        cancelStaminaReminder();
    }
}

void StaminaReminder::cancelStaminaReminder() {
    if (const auto id = std::exchange(notificationScheduled_, std::nullopt)) {
        ui_.services.notifications.cancel(*id);
    }
    // Cleared even without an id to cancel; otherwise a due time still ahead would keep blocking
    // schedule.
    ui_.playerInfo.staminaReminderScheduled.reset();
}

void StaminaReminder::startListener() {
    ui_.services.notifications.setListener(
        scope_.guard([this](const platform::Notification& notification) { handle(notification); }));
}

void StaminaReminder::handle(const platform::Notification& notification) {
    // Resets the badge that schedule set to 1, whatever the type of the notification.
    ui_.services.notifications.setBadge(0);
    const auto type = notification.custom.find(typeKey);
    if (type != notification.custom.end() && type->second == staminaFull) {
        cancelStaminaReminder();
    }
}

}  // namespace kit
