// The game's one local notification, which tells the player when the raiders are ready again.
#pragma once

#include <chrono>
#include <optional>

#include "engine/scope.h"
#include "platform/notifications.h"

namespace kit {

class GameUi;

/// Keeps the reminder's due time in the player record, and leaves saving it to the caller.
class StaminaReminder {
public:
    StaminaReminder(GameUi& ui, engine::Scheduler& scheduler) : ui_(ui), scope_(scheduler) {}

    void registerForNotifications();

    /// Replaces this run's reminder. One that an earlier run left pending stays, and blocks new ones until it is due.
    void schedule(std::chrono::seconds secondsUntilStaminaIsFull);
    /// Schedules the reminder if the player cannot pay for the last level of the dungeon at hand, else cancels it.
    void checkForStaminaReminder();
    void cancelStaminaReminder();

    /// Handles every notification that arrives for the rest of the run.
    void startListener();
    /// Handles one now, such as the one that launched the app.
    void handle(const platform::Notification& notification);

private:
    GameUi& ui_;
    engine::Scope scope_;
    std::optional<platform::NotificationId> notificationScheduled_;
};

}  // namespace kit
