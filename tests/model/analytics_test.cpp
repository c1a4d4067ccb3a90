/*
 * Checks what reaches the analytics service by recording it as text and comparing the whole
 * string. A case pairs an event with its expected text; logAnalytics turns the event into one or
 * more named reports, which RecordingService appends to heard. Since heard only grows, each case
 * builds a new service and a new Analytics around it.
 */
#include "model/analytics.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace model {
namespace {

struct RecordingService : platform::Analytics {
    std::string heard;

    void start(const std::string& applicationKey) override { heard += applicationKey; }

    // Writes the name, then " key=value" for each parameter, then a semicolon. One event may lead
    // to several reports, and the semicolon keeps them apart in the string.
    void logEvent(const std::string& name, const Parameters& parameters) override {
        heard += name;
        for (const auto& [key, value] : parameters) {
            heard += fmt::format(" {}={}", key, value);
        }
        heard += ';';
    }
};

const base::Log silent;

TEST(Analytics, EventsReachTheServiceUnderItsNames) {
    using enum DungeonKind;
    // The materials are reported as one sum, 4 bone + 5 rock = 9 ingredients, while gold and
    // platinum keep their own parameters.
    const Inventory inventory{.recipes = {{}}, .platinum = 2, .gold = 30, .bone = 4, .rock = 5};
    // Numbers are padded to a fixed width: gear level 57 becomes 0057, and level 2 of the normal
    // dungeon 7 becomes 1.007.02, where the leading digit stands for the kind. Weapon averages
    // keep one decimal at most, with a half going up: 3.25 is sent as 3.3 and 8.04 as 8. A win
    // sends two reports, and the second has no parameters in the toll case, which comes without a
    // time.
    const std::pair<AnalyticsEvent, std::string_view> cases[] = {
        {event::NewPlayer{1.05, 35}, "newPlayer gameSaveVersion=35 version=1.05;"},
        {event::LogIn{1.05, 35}, "logIn gameSaveVersion=35 version=1.05;"},
        {event::PlayerInventory{inventory}, "playerInventory gold=30 ingredients=9 items=0 platinum=2 recipes=1;"},
        {event::MoneySpent{StoreKey::starterpack}, "moneySpent starterpack=1;"},
        {event::MoneySpent{StoreKey::platinumfifty}, "moneySpent platinumBought=50;"},
        {event::ItemBought{ShopItem::goldChest, 5}, "itemBought item=goldChest quantity=5;"},
        {event::ItemBought{ShopItem::slots}, "itemBought item=backpackSlots;"},
        {StaminaUseReport{1, 0.6, 0.4, 57},
         "staminaUsed gearLevel=0057 staminaLeft=0.6 staminaRemoved=0.4 staminaStart=1;"},
        {event::Continue{{special, 1000, 2}, 1234}, "itemBought dungeon=2.1000.02 gearLevel=1234 item=continue;"},
        {event::TollPaid{{toll, 4, 1}}, "itemBought dungeon=3.004.01 item=toll;"},
        {event::Social::plusVisit, "social action=plusVisit;"},
        {event::Repeat{{normal, 7, 2}, 4, 57}, "dungeonRepeat dungeon=1.007.02 gearLevel=0057 tries=4;"},
        {event::Won{{normal, 12, 3}, 4, 57, Milliseconds(83250)},
         "DungeonWonNormal dungeon=1.012.03 gearLevel=0057 tries=004;"
         "DungeonNormal012 gearLevel03=0057 parTime03=0083250 tries03=004;"},
        {event::Won{{toll, 1, 10}, 1, 9}, "DungeonWonToll dungeon=3.001.10 gearLevel=0009 tries=001;DungeonToll001;"},
        {event::WeaponStats{{{3.25, 7, 1, 1}, {4, 8.04, 20, 2}, {5, 9, 100, 4}}},
         "weaponPattern001 attacks=3.3 damage=7 hitPattern=1;weaponPattern020 attacks=4 damage=8 hitPattern=2;"
         "weaponPattern100 attacks=5 damage=9 hitPattern=4;"},
    };
    const StorePrices prices = defaultStorePrices();
    for (const auto& [event, expected] : cases) {
        RecordingService service;
        Analytics(service, silent, prices).logAnalytics(event);
        EXPECT_EQ(service.heard, expected);
    }
}

TEST(Analytics, APurchaseReportsThePlatinumThatTheCatalogueSellsNow) {
    StorePrices prices = defaultStorePrices();
    RecordingService service;
    Analytics analytics(service, silent, prices);
    // The price is changed after Analytics was built and still shows in the report, so the table
    // is read at the time of the event. It therefore has to outlive the Analytics object.
    prices[StoreKey::platinumten].quantity = 12;
    analytics.logAnalytics(event::MoneySpent{StoreKey::platinumten});
    EXPECT_EQ(service.heard, "moneySpent platinumBought=12;");
}

TEST(Analytics, StartsOnlyOnPhonesWithTheKeyOfTheBuild) {
    using enum platform::SystemOs;
    // An empty key means that start was not called with one. Android takes the first or the second
    // key depending on the debug buttons, an iPhone takes the third when they are off and none
    // when they are on, and a Mac takes none.
    const struct {
        platform::SystemOs systemOs;
        bool debugging;
        std::string_view key;
    } cases[] = {{android, true, "debug"},
                 {android, false, "release"},
                 {iPhone, false, "apple"},
                 {iPhone, true, ""},
                 {mac, false, ""}};
    for (const auto& row : cases) {
        RecordingService service;
        Tuning tuning;
        tuning.inputVars.drawDebugButtons = row.debugging;
        Analytics(service, silent, tuning.storePrices)
            .initAnalytics(row.systemOs, {"debug", "release", "apple"}, tuning);
        EXPECT_EQ(service.heard, row.key);
    }
}

}  // namespace
}  // namespace model
