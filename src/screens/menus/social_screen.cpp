/*
 * Lays out four buttons in two columns from a table that pairs a key with an action. A press logs
 * the visit, opens a page or the store, and for all but the Google button marks a tutorial flag
 * and tries to unlock an achievement. The buttons start disabled, are enabled once the screen has
 * been shown, and are enabled again after each press.
 */
#include "screens/menus/social_screen.h"

namespace menus {
namespace {

using namespace kit;
using model::Tutorial;
using model::event::Social;
using platform::SystemOs;

constexpr double titleSize = 60;
constexpr double halfColumnGap = 20;
constexpr std::array<double, 2> rowTops{187, 357};

/// The flag is saved either way, so that a later login can make up for a missing connection.
void earn(GameUi& ui, Tutorial flag, AchievementKey achievement) {
    ui.playerInfo.tutorials.markDone(flag);
    ui.savePlayerInfo();
    // Comes after the save, so the flag is already kept whatever becomes of the unlocking.
    ui.gameOnline.unlockIfSignedIn(achievement);
}

void facebookLike(GameUi& ui) {
    ui.logAnalytics(Social::facebookVisit);
    // The press itself earns the reward, whether or not a page opens. Facebook and Twitter share
    // one flag and one achievement, so either will do.
    earn(ui, Tutorial::follower, AchievementKey::follower);
    // The app's address is known for these two systems only; elsewhere the press is logged and
    // rewarded, but opens nothing.
    if (ui.systemOs != SystemOs::android && ui.systemOs != SystemOs::iPhone) {
        return;
    }
    const platform::Settings::SocialAddresses& addresses = ui.services.settings.social;
    const std::string& inApp =
        ui.systemOs == SystemOs::android ? addresses.facebookAndroidApp : addresses.facebookIPhoneApp;
    // A false result means that the address could not be opened, and the web page is tried
    // instead.
    if (!ui.services.system.openAddress(inApp)) {
        ui.services.system.openAddress(addresses.facebookWeb);
    }
}

void twitterFollow(GameUi& ui) {
    ui.logAnalytics(Social::twitterVisit);
    earn(ui, Tutorial::follower, AchievementKey::follower);
    ui.services.system.openAddress(ui.services.settings.social.twitterWeb);
}

void googleCircle(GameUi& ui) {
    ui.logAnalytics(Social::plusVisit);
    ui.services.system.openAddress(ui.services.settings.social.googleWeb);
}

void rateUs(GameUi& ui) {
    ui.logAnalytics(Social::appStoreVisit);
    ui.openStorePage();
    earn(ui, Tutorial::rateUsRequested, AchievementKey::trueFan);
}

struct Entry {
    /// Of both its text and its icon.
    const char* key;
    void (*socialAction)(GameUi&);
};

/// Row by row.
constexpr Entry entries[]{
    {"facebook", facebookLike}, {"twitter", twitterFollow}, {"google", googleCircle}, {"rateUs", rateUs}};

// Even indices go left, odd ones right, and each pair shares a row. Index 3 gets side 1 and
// `rowTops[1]`, so its top is at 357 and its middle half a button lower. The gap counts on both
// sides of the centre, which puts 40 between the columns. `rowTops` has two values, so a fifth
// entry needs a third one.
Vec2 buttonPosition(std::size_t index, Vec2 size) {
    const double side = index % 2 == 0 ? -1 : 1;
    return {contentCentre.x + side * (size.x / 2 + halfColumnGap), rowTops[index / 2] + size.y / 2};
}

}  // namespace

SocialScreen::SocialScreen(GameUi& context)
    : MenuScreen(context, {.title = context.texts["social"],
                           .titleSize = context.nh(titleSize),
                           .topButtons = {.back = scenes::mainMenu}}) {
    const Vec2 size = ui.art.size({"menus", "mainButton"});
    for (const Entry& entry : entries) {
        // Holding the entry by reference is fine, as the table is a constant that outlasts the
        // screen.
        const auto press = [this, &entry] {
            entry.socialAction(ui);
            enable();
        };
        // `buttons_.size()` is read before the new button is added, so it is the index of the
        // entry at hand.
        buttons_.push_back(buildMainMenuButton(ui, view(),
                                               {.icon = {"menus", entry.key},
                                                .text = ui.texts[entry.key],
                                                .position = buttonPosition(buttons_.size(), size),
                                                .acceptFunction = press}));
    }
    // Must follow the loop, because `setControlsEnabled` reaches only the buttons already in the
    // list.
    disable();
}

void SocialScreen::setControlsEnabled(bool enabled) {
    for (const Ref<MainMenuButton>& button : buttons_) {
        button->setEnabled(enabled);
    }
}

}  // namespace menus
