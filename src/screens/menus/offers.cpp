/*
 * Opens the popups that answer a shortage of gear level, stamina, space or platinum. Three of them
 * can use showOffer(), where icon buttons lead to other scenes and the close button returns to the
 * screen; the stamina reminder and the platinum popup have a plain accept button instead. Which
 * stamina popup comes up depends on canSendNotifications in the player's data, and the popups
 * themselves move that value on, so each showing prepares the next.
 */
#include "screens/menus/offers.h"

#include "screens/menus/guidance.h"
#include "screens/menus/lessons.h"

namespace menus {
namespace {

using namespace kit;
using model::NotificationConsent;
using model::Tutorial;

constexpr double titleSize = 45;
constexpr double largeIconScale = 0.7;
constexpr double slotIconScale = 0.45;
// How long the screen stays locked between accepting and the change to the shop.
constexpr Millis platinumShopDelay = 500ms;

/// An icon button of an offer, and where it leads.
struct Choice {
    Decoration icon;
    Vec2 position;
    // Draws an inventory slot behind the icon.
    bool onSlot = false;
    Destination destination;
};

// onAnswered starts as a function that does nothing, because it is called without a test; an offer
// such as the one for too many items can leave it out.
struct Offer {
    std::string popupToBuild;
    PopupStyle style = PopupStyle::tutorial;
    std::vector<Choice> choices;
    /// Runs with any answer, the close button included.
    Action onAnswered = [] {};
};

Decoration chestIcon(double scale, Vec2 offset = {}) {
    return {{"global", "chests", 2}, offset, scale};
}

Decoration backpackIcon(double scale) {
    return {{"global", "backpack"}, {-3, 0}, scale};
}

Destination shopItems() {
    return {scenes::itemStore, {.itemsToLoad = ShopList::items}};
}

Choice shopSlot(Vec2 position) {
    return {.icon = chestIcon(slotIconScale, {2, 0}), .position = position, .onSlot = true, .destination = shopItems()};
}

// Makes one group that holds the optional slot and the icon, and turns that group into a button.
// The slot is added first so that the icon lies over it.
void addChoice(GameUi& ui, Popup& popup, const Choice& choice, const Action& onAnswered) {
    Group& button = *popup.notice->addGroup(choice.position);
    if (choice.onSlot) {
        buildImageObject(ui, button, {"inventory", "inventorySlot"}, {.tint = colors::inventorySlotFillColor});
    }
    addDecoration(ui, button, choice.icon);
    // Runs long after the offer has gone, so the callback and the destination are copied into it.
    // The popup is held by reference and must still exist when the button is pressed.
    makeButton(ui, button, {.action = [&ui, &popup, onAnswered, destination = choice.destination] {
                   onAnswered();
                   // The scene changes after the popup has closed. The screen is not enabled on
                   // this path, since it is being left.
                   popup.closeThen([&ui, destination] { ui.gotoScene(destination, ui.change(Change::back)); });
               }});
}

// Each way out runs onAnswered exactly once: a choice through its own button, the close button
// through decline. Only decline enables the screen again.
void showOffer(MenuScreen& screen, const Offer& offer) {
    const auto decline = [&screen, onAnswered = offer.onAnswered] {
        onAnswered();
        screen.enable();
    };
    Popup& popup = *screen.openPopup({.popupToBuild = offer.popupToBuild,
                                      .style = offer.style,
                                      .titleSize = titleSize,
                                      .accept = AcceptKind::none,
                                      .hasCancelButton = true,
                                      .cancelFunction = decline});
    for (const Choice& choice : offer.choices) {
        addChoice(screen.ui, popup, choice, offer.onAnswered);
    }
}

/// A player who has never been shown the toggle is led to it.
Destination specialDungeons(const model::Tutorials& tutorials) {
    // Looked up when the offer is built, not when its button is pressed. While the guide is
    // pending the destination carries the guide flag and no kind; afterwards it opens the special
    // dungeons directly.
    if (tutorials.isPending(Tutorial::specialDungeonGuide)) {
        return {scenes::dungeonMenuA, {.specialDungeonGuide = true}};
    }
    return {scenes::dungeonMenuA, {.dungeonsToLoad = model::DungeonKind::special}};
}

// Shows the shop offer and passes the turn to the reminder. The popup key continues the lesson in
// refusals.cpp, whose own popups end with lowStamina4.
void showStaminaShopOffer(MenuScreen& screen, LowStaminaLesson lesson) {
    GameUi& ui = screen.ui;
    const auto endLesson = [&ui, lesson] {
        // With leftPending the tutorial stays due, so showLowStaminaOffer() will come back here
        // and not to the reminder, whatever the consent value says.
        if (lesson == LowStaminaLesson::endedByAnswer) {
            ui.playerInfo.tutorials.markDone(Tutorial::lowStamina);
            ui.savePlayerInfo();
        }
    };
    showOffer(screen, {.popupToBuild = "lowStamina5",
                       .style = PopupStyle::tutorialShort,
                       .choices = {shopSlot({0, 70})},
                       .onAnswered = endLesson});

    // A player who has allowed reminders keeps that state and has the reminder checked. For others
    // the value becomes offerNotification, which makes the reminder next in turn once the
    // low-stamina tutorial is done.
    if (ui.playerInfo.canSendNotifications == NotificationConsent::allowed) {
        ui.notification.checkForStaminaReminder();
    } else {
        ui.playerInfo.canSendNotifications = NotificationConsent::offerNotification;
    }
}

void showReminderOffer(MenuScreen& screen) {
    GameUi& ui = screen.ui;
    // The consent is set before the reminder check and the save, so the stored data includes it.
    // It replaces the offerPurchase value set below when the popup opened.
    const auto allow = [&ui] {
        ui.notification.registerForNotifications();
        ui.playerInfo.canSendNotifications = NotificationConsent::allowed;
        ui.notification.checkForStaminaReminder();
        ui.savePlayerInfo();
    };
    const Ref<Popup> popup = screen.openPopup({.popupToBuild = "canSendStaminaReminder1",
                                               .style = PopupStyle::tutorialTall,
                                               .titleSize = titleSize,
                                               .acceptFunction = allow,
                                               .hasCancelButton = true,
                                               .enableButtons = screen.enabler()});
    addDecoration(ui, *popup->notice, {{"inventory", "inventoryIconSmall", 4}, {0, 65}});
    // Set at opening, so a player who declines gets the shop the next time. That offer sets
    // offerNotification again, and the two alternate until consent is given.
    ui.playerInfo.canSendNotifications = NotificationConsent::offerPurchase;
}

}  // namespace

void showLowGearLevelOffer(MenuScreen& screen) {
    GameUi& ui = screen.ui;
    // Ends the tutorial with any answer to either variant below. Until then the refusal keeps
    // starting with its lesson.
    const auto endLesson = [&ui] { ui.playerInfo.tutorials.markDone(Tutorial::lowGearLevel); };
    // An upgrade already owned makes the backpack the sole choice. The two routes to new gear,
    // special dungeons and shop, are offered when there is none.
    if (canGainGearLevelInBackpack(ui.playerInfo, ui.tuning)) {
        const Choice backpack{
            .icon = backpackIcon(largeIconScale), .position = {0, 70}, .destination = scenes::backpack};
        showOffer(screen, {.popupToBuild = "lowGearLevelBackpack7",
                           .style = PopupStyle::tutorialShort,
                           .choices = {backpack},
                           .onAnswered = endLesson});
        return;
    }
    const Choice special{.icon = {{"dungeonMenu", "dungeonType_icon", 3}},
                         .position = {-50, 97},
                         .destination = specialDungeons(ui.playerInfo.tutorials)};
    const Choice shop{.icon = chestIcon(largeIconScale), .position = {54, 97}, .destination = shopItems()};
    showOffer(screen, {.popupToBuild = "lowGearLevelDungeon7", .choices = {special, shop}, .onAnswered = endLesson});
}

void showLowStaminaOffer(MenuScreen& screen, LowStaminaLesson lesson) {
    const model::PlayerInfo& player = screen.ui.playerInfo;
    // A first shortage goes to the shop, whose answer can end the tutorial. The second then finds
    // offerNotification and asks about reminders, the third finds offerPurchase and shows the shop
    // again.
    if (!player.tutorials.isPending(Tutorial::lowStamina) &&
        player.canSendNotifications == NotificationConsent::offerNotification) {
        showReminderOffer(screen);
    } else {
        showStaminaShopOffer(screen, lesson);
    }
}

void showTooManyItemsOffer(MenuScreen& screen) {
    const Choice backpack{.icon = backpackIcon(slotIconScale),
                          .position = {40, 115},
                          .onSlot = true,
                          .destination = {scenes::backpack, {.notEnoughSpace = true}}};
    // No onAnswered here: this offer has no tutorial to end, so it can come up again unchanged.
    showOffer(screen, {.popupToBuild = "tooManyItems1",
                       .style = PopupStyle::tutorialTall,
                       .choices = {shopSlot({-40, 115}), backpack}});
}

void showLacksPlatinumOffer(MenuScreen& screen) {
    const auto gotoShop = [&screen] {
        // During the 500 ms before the scene changes, an enable() from the closing popup can reach
        // at most a guided control, so the player cannot start something else in between.
        screen.setTutorialLock();
        screen.scope().after(platinumShopDelay, [&ui = screen.ui] {
            ui.gotoScene(scenes::itemStore, Change::back, {.itemsToLoad = ShopList::currency});
        });
    };
    screen.openPopup({.popupToBuild = "lacksPlatinum",
                      .style = PopupStyle::bigBut,
                      .acceptFunction = gotoShop,
                      .hasCancelButton = true,
                      .enableButtons = screen.enabler()});
}

}  // namespace menus
