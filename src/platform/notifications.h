// Local notifications, push registration and the badge on the app's icon.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace platform {

struct Notification {
    std::string alert;
    int badge = 0;
    std::string sound;
    std::map<std::string, std::string> custom;

    bool operator==(const Notification&) const = default;
};

/// What the platform hands the app as it launches it.
struct LaunchArgs {
    /// The notification that the player tapped to open the app.
    std::optional<Notification> notification;
};

enum class NotificationId : int {};

class Notifications {
public:
    using Listener = std::function<void(const Notification&)>;

    virtual ~Notifications() = default;

    virtual void registerForPush() = 0;

    /// Nothing when the platform refuses.
    [[nodiscard]] virtual std::optional<NotificationId> schedule(std::chrono::seconds delay,
                                                                 const Notification& notification) = 0;
    virtual void cancel(NotificationId id) = 0;

    virtual void setBadge(int number) = 0;

    /// Local and push notifications that arrive while the game runs go to the listener given last.
    virtual void setListener(Listener listener) = 0;
};

}  // namespace platform
