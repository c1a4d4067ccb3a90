// What the screens report about play, and how it is put to the analytics service.
#pragma once

#include <optional>
#include <variant>

#include "base/log.h"
#include "model/progress.h"
#include "model/store_prices.h"
#include "platform/analytics.h"
#include "platform/settings.h"
#include "platform/system_os.h"

namespace model {
namespace event {

struct NewPlayer {
    double version = 0;
    int gameSaveVersion = 0;
};

struct LogIn {
    double version = 0;
    int gameSaveVersion = 0;
};

struct PlayerInventory {
    const Inventory& inventory;
};

/// A real-money purchase.
struct MoneySpent {
    StoreKey product = StoreKey::starterpack;
};

/// Goods bought for platinum or gold. Only chests report their quantity.
struct ItemBought {
    ShopItem item = ShopItem::gold;
    int quantity = 1;
};

struct Continue {
    LevelId level;
    int gearLevel = 0;
    std::optional<int> tries;
};

struct TollPaid {
    LevelId level;
};

enum class Social { webVisit, facebookVisit, appStoreVisit, twitterVisit, plusVisit };
constexpr auto enumeratorNames(Social) {
    return base::names("webVisit", "facebookVisit", "appStoreVisit", "twitterVisit", "plusVisit");
}

/// A win of a level that was already clear.
struct Repeat {
    LevelId level;
    int tries = 0;
    int gearLevel = 0;
};

/// A level's first win.
struct Won {
    LevelId level;
    int tries = 0;
    int gearLevel = 0;
    Milliseconds parTime{};  ///< The level's best time.
};

struct WeaponUse {
    double attacks = 0;       ///< Average tiles an attack.
    double damage = 0;        ///< Average damage an attack.
    int itemGL = 0;           ///< The weapon's gear level.
    int itemHitPatterns = 0;  ///< The weapon's fusion level.
};

using WeaponStats = EnumMap<Raider, WeaponUse>;

}  // namespace event

using AnalyticsEvent = std::variant<event::NewPlayer, event::LogIn, event::PlayerInventory, event::MoneySpent,
                                    event::ItemBought, StaminaUseReport, event::Continue, event::TollPaid,
                                    event::Social, event::Repeat, event::Won, event::WeaponStats>;

class Analytics {
public:
    /// Reads the shop's catalogue as it stands when an event is sent.
    Analytics(platform::Analytics& service, const base::Log& log, const StorePrices& storePrices)
        : service_(service), log_(log), storePrices_(storePrices) {}

    /// Starts the service on Android, and on iPhone unless the debug buttons are on.
    void initAnalytics(platform::SystemOs systemOs, const platform::Settings::AnalyticsKeys& keys,
                       const Tuning& tuning);

    /// Sends whether or not the service was started.
    void logAnalytics(const AnalyticsEvent& event);

private:
    platform::Analytics& service_;
    const base::Log& log_;
    const StorePrices& storePrices_;
};

}  // namespace model
