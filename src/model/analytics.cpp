/*
 * Turns a typed play event into a named set of text parameters, writes it to the log and hands it
 * to the analytics service. logAnalytics builds a Sender for the one call and lets the variant
 * pick the overload for the event's type. Each overload first announces a short name in the log,
 * then passes its parameters to send, the one place that reaches the service. initAnalytics only
 * decides whether the service starts and with which key.
 */
#include "model/analytics.h"

#include <fmt/core.h>

#include "base/numbers.h"
#include "base/text.h"

namespace model {
namespace {

using base::numberText;
using Parameters = platform::Analytics::Parameters;

/// Each level adds three parameter names to its dungeon's event.
constexpr int mostLevelsReported = 9;

std::string padded(double number, int digits) {
    return base::makeNumberXDigits(number, digits);
}

/// "1.007.02" is level 2 of normal dungeon 7.
std::string analyticsDungeonId(const LevelId& id) {
    return fmt::format("{}.{}.{}", numberOf(id.type), padded(id.dungeon, 3), padded(id.level, 2));
}

/// Turns each kind of event into the service's events.
struct Sender {
    platform::Analytics& service;
    const base::Log& log;
    const StorePrices& storePrices;

    // For the log alone. The name may differ from that of the event sent: "stamina" is announced,
    // "staminaUsed" is sent.
    void announce(std::string_view name) const { log.line("Analytics Event = {}", name); }

    // Logs the event exactly as the service gets it, so the log shows what was reported even on a
    // system where the service was not started.
    void send(const std::string& name, const Parameters& parameters) const {
        std::string line = name;
        for (const auto& [key, value] : parameters) {
            line += fmt::format(", {} = {}", key, value);
        }
        log.line("{}", line);
        service.logEvent(name, parameters);
    }

    // Shared by both kinds of start, which keeps their parameters alike.
    void sendStart(const std::string& name, double version, int gameSaveVersion) const {
        announce(name);
        send(name, {{"version", numberText(version)}, {"gameSaveVersion", numberText(gameSaveVersion)}});
    }

    void operator()(const event::NewPlayer& start) const {
        sendStart("newPlayer", start.version, start.gameSaveVersion);
    }

    void operator()(const event::LogIn& start) const { sendStart("logIn", start.version, start.gameSaveVersion); }

    // The event only refers to the inventory, so it has to be logged while that inventory lives.
    // The figures become text here and nothing holds on to the reference.
    void operator()(const event::PlayerInventory& report) const {
        const Inventory& inventory = report.inventory;
        announce("playerInventory");
        send("playerInventory", {{"platinum", std::to_string(inventory.platinum)},
                                 {"gold", std::to_string(inventory.gold)},
                                 {"items", std::to_string(inventory.items.size())},
                                 {"recipes", std::to_string(inventory.recipes.size())},
                                 {"ingredients", std::to_string(countAllIngretients(inventory))}});
    }

    // A product that is neither the starter pack nor real money is announced in the log but sends
    // nothing.
    void operator()(const event::MoneySpent& purchase) const {
        announce(nameOf(purchase.product));
        // Tested before isRealMoney, so that the pack is reported under its own parameter and not
        // as a platinum quantity.
        if (purchase.product == StoreKey::starterpack) {
            send("moneySpent", {{"starterpack", "1"}});
        } else if (isRealMoney(purchase.product)) {
            send("moneySpent", {{"platinumBought", std::to_string(storePrices[purchase.product].quantity)}});
        }
    }

    void operator()(const event::ItemBought& purchase) const {
        announce(nameOf(purchase.item));
        Parameters parameters{
            {"item", std::string(purchase.item == ShopItem::slots ? "backpackSlots" : nameOf(purchase.item))}};
        if (chestTierOf(purchase.item)) {
            parameters["quantity"] = std::to_string(purchase.quantity);
        }
        send("itemBought", parameters);
    }

    void operator()(const StaminaUseReport& report) const {
        announce("stamina");
        send("staminaUsed", {{"staminaStart", numberText(report.staminaStart)},
                             {"staminaLeft", numberText(report.staminaLeft)},
                             {"staminaRemoved", numberText(report.staminaRemoved)},
                             {"gearLevel", padded(report.gearLevel, 4)}});
    }

    // Shares the "itemBought" event with shop goods and tolls; the "item" parameter tells them
    // apart. Unknown tries leave the parameter out instead of reporting a zero.
    void operator()(const event::Continue& paid) const {
        announce("continue");
        Parameters parameters{{"item", "continue"},
                              {"dungeon", analyticsDungeonId(paid.level)},
                              {"gearLevel", padded(paid.gearLevel, 4)}};
        if (paid.tries) {
            parameters["tries"] = std::to_string(*paid.tries);
        }
        send("itemBought", parameters);
    }

    void operator()(const event::TollPaid& paid) const {
        announce("tollPaid");
        send("itemBought", {{"item", "toll"}, {"dungeon", analyticsDungeonId(paid.level)}});
    }

    void operator()(event::Social visit) const {
        announce(nameOf(visit));
        send("social", {{"action", std::string(nameOf(visit))}});
    }

    void operator()(const event::Repeat& win) const {
        announce("repeat");
        send("dungeonRepeat", {{"dungeon", analyticsDungeonId(win.level)},
                               {"tries", std::to_string(win.tries)},
                               {"gearLevel", padded(win.gearLevel, 4)}});
    }

    // Sends two events. With a type named "normal", winning level 2 of dungeon 7 sends
    // "DungeonWonNormal" with dungeon 1.007.02, then "DungeonNormal007" with tries02, gearLevel02
    // and parTime02. The first compares levels across dungeons, the second gathers one dungeon's
    // levels under one name.
    void operator()(const event::Won& win) const {
        const std::string kind = base::firstToUpper(nameOf(win.level.type));
        const std::string tries = padded(win.tries, 3);
        const std::string gearLevel = padded(win.gearLevel, 4);
        announce("won");
        send("DungeonWon" + kind,
             {{"dungeon", analyticsDungeonId(win.level)}, {"tries", tries}, {"gearLevel", gearLevel}});

        Parameters byLevel;
        // The level number is part of the parameter names, so this limit holds a dungeon's event
        // to 9 * 3 = 27 different names.
        if (win.level.level <= mostLevelsReported) {
            const std::string level = padded(win.level.level, 2);
            byLevel = {{"tries" + level, tries},
                       {"gearLevel" + level, gearLevel},
                       {"parTime" + level, padded(static_cast<double>(win.parTime.count()), 7)}};
        } else {
            log.line("Dungeons with levels > 9 are not supported by analytics as of now.");
        }
        // Sent for level 10 and above as well, then with no parameters at all.
        send("Dungeon" + kind + padded(win.level.dungeon, 3), byLevel);
    }

    // One event for each raider's weapon, named after its gear level, so raiders with weapons of
    // the same level send events of the same name.
    void operator()(const event::WeaponStats& stats) const {
        announce("weaponStats");
        for (const event::WeaponUse& use : stats) {
            send("weaponPattern" + padded(use.itemGL, 3), {{"attacks", numberText(base::round(use.attacks, 1))},
                                                           {"damage", numberText(base::round(use.damage, 1))},
                                                           {"hitPattern", std::to_string(use.itemHitPatterns)}});
        }
    }
};

}  // namespace

void Analytics::initAnalytics(platform::SystemOs systemOs, const platform::Settings::AnalyticsKeys& keys,
                              const Tuning& tuning) {
    // Android has a key for each case, which keeps debugging play apart from real play. iPhone has
    // a single key, so there debugging play is kept out by not starting the service.
    const bool debugging = tuning.inputVars.drawDebugButtons;
    if (systemOs == platform::SystemOs::android) {
        service_.start(debugging ? keys.androidDebug : keys.androidRelease);
    } else if (systemOs == platform::SystemOs::iPhone && !debugging) {
        service_.start(keys.iPhone);
    }
}

// A new alternative in AnalyticsEvent needs its own overload in Sender, or this visit does not
// compile.
void Analytics::logAnalytics(const AnalyticsEvent& event) {
    std::visit(Sender{service_, log_, storePrices_}, event);
}

}  // namespace model
