/*
 * Keeps scheduled notifications in a list and hands them to the listener once the wall clock has
 * reached their time.
 */
#include "host/local/local_notifications.h"

#include <algorithm>

namespace host {

void LocalNotifications::poll() {
    const auto due = std::ranges::find_if(pending, [this](const Scheduled& each) { return each.due <= clock_.now(); });
    if (due != pending.end()) {
        // Taken out of the list before delivery, because the listener may schedule or cancel,
        // which changes `pending` and would leave `due` dangling.
        const platform::Notification notification = std::move(due->notification);
        pending.erase(due);
        deliver(notification);
    }
}

void LocalNotifications::deliver(const platform::Notification& notification) {
    // Set before the listener runs, so a badge that the listener sets has the last word.
    badge = notification.badge;
    // A copy, because the listener may set another.
    if (const Listener listener = listener_) {
        listener(notification);
    }
}

std::optional<platform::NotificationId> LocalNotifications::schedule(std::chrono::seconds delay,
                                                                     const platform::Notification& notification) {
    if (failing) {
        return std::nullopt;
    }
    // Counts up from 1 and is never reset, so cancelling an old identifier cannot hit a newer
    // notification.
    const platform::NotificationId id{++lastId_};
    pending.push_back({.id = id, .due = clock_.now() + delay.count(), .notification = notification});
    return id;
}

void LocalNotifications::cancel(platform::NotificationId id) {
    std::erase_if(pending, [id](const Scheduled& each) { return each.id == id; });
}

}  // namespace host
