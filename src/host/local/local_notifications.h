// Notifications that live as long as the game runs and arrive by the wall clock.
#pragma once

#include <vector>

#include "platform/clock.h"
#include "platform/notifications.h"

namespace host {

class LocalNotifications final : public platform::Notifications {
public:
    struct Scheduled {
        platform::NotificationId id;
        /// Wall-clock seconds.
        std::int64_t due = 0;
        platform::Notification notification;
    };

    /// Refuses to schedule.
    bool failing = false;

    bool registeredForPush = false;
    /// Nothing while the badge has never been touched.
    std::optional<int> badge;
    std::vector<Scheduled> pending;

    explicit LocalNotifications(const platform::Clock& clock) : clock_(clock) {}

    /// Delivers the notifications that have fallen due.
    void poll();

    /// Delivers a notification now, as a push does.
    void deliver(const platform::Notification& notification);

    void registerForPush() override { registeredForPush = true; }
    [[nodiscard]] std::optional<platform::NotificationId> schedule(std::chrono::seconds delay,
                                                                   const platform::Notification& notification) override;
    void cancel(platform::NotificationId id) override;
    void setBadge(int number) override { badge = number; }
    void setListener(Listener listener) override { listener_ = std::move(listener); }

private:
    const platform::Clock& clock_;
    Listener listener_;
    int lastId_ = 0;
};

}  // namespace host
