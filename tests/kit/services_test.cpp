// The stamina reminder and the achievements, as the phone's services see them.
#include "kit_test.h"

namespace kit {
namespace {

using platform::AchievementUnlock;
using platform::SystemOs;
using testing::ElementsAre;
using testing::IsEmpty;

// The game's reminder and achievement code runs against the simulated services of the test device,
// and the tests read what arrived there: the pending notifications or the recorded unlocks. Each
// test first brings the player into a state where something would be sent, then changes one
// condition, such as consent, a failing service or the system. Some tests end the game with kill()
// and start it again, to check what carries over or to try the next case.
class ReminderTest : public KitTest {
protected:
    // Consent and an empty meter are the two conditions for a reminder. They are set after
    // skipTitle(), and again after a kill(), because they belong to the player of the running
    // game.
    void startTired() {
        skipTitle();
        player().canSendNotifications = model::NotificationConsent::allowed;
        player().stamina = 0;
    }

    const auto& pending() { return device().notifications.pending; }
};

TEST_F(ReminderTest, OneReminderIsDueWhenTheMeterIsFullForAsLongAsItIsNeeded) {
    startTired();
    ui().notification.schedule(5s);
    // The check replaces the reminder due in 5 s instead of adding a second one.
    ui().notification.checkForStaminaReminder();
    ASSERT_EQ(pending().size(), 1u);
    // The meter is empty, so the whole of staminaMax, which is itself a duration, still has to
    // pass.
    EXPECT_EQ(pending()[0].due, driver().clock().now() + player().staminaMax);
    EXPECT_EQ(pending()[0].notification,
              platform::Notification("Your Raiders Are Ready", 1, "alert.wav", {{"type", "staminaFull"}}));

    // Enough stamina for the last level of the first normal dungeon makes the reminder needless,
    // though the meter need not be full; the check then withdraws it and clears the flag.
    player().stamina = player().dungeonLists[model::DungeonKind::normal].front().levels.back().staminaCost;
    ui().notification.checkForStaminaReminder();
    EXPECT_THAT(pending(), IsEmpty());
    EXPECT_FALSE(player().staminaReminderScheduled);
}

TEST_F(ReminderTest, NothingIsKeptWithoutConsentOrWhenThePhoneRefuses) {
    startTired();
    device().notifications.failing = true;
    ui().notification.checkForStaminaReminder();
    // A flag set in spite of the refusal would block later reminders although none is pending.
    EXPECT_FALSE(player().staminaReminderScheduled);

    // The phone accepts again, so the missing consent is the only reason left for an empty list.
    device().notifications.failing = false;
    player().canSendNotifications = model::NotificationConsent::offerPurchase;
    ui().notification.checkForStaminaReminder();
    EXPECT_THAT(pending(), IsEmpty());
}

TEST_F(ReminderTest, TheReminderOfAnEarlierRunBlocksNewOnesUntilItArrives) {
    startTired();
    ui().notification.schedule(10min);
    // A copy, because the reminder is delivered only after the game has been killed and started
    // again.
    const platform::Notification reminder = pending().at(0).notification;
    // The next run knows of the reminder through the saved player, so this has to come before
    // kill().
    ui().savePlayerInfo();
    kill();

    startTired();
    ui().notification.startListener();
    // A notification other than the reminder must not lift the block, as the next schedule()
    // shows.
    device().notifications.deliver({.alert = "A push"});
    EXPECT_EQ(device().notifications.badge, 0);
    ui().notification.schedule(1min);
    EXPECT_THAT(pending(), IsEmpty());

    // The reminder itself lifts the block, and the same call that was ignored before now leaves
    // one pending.
    device().notifications.deliver(reminder);
    ui().notification.schedule(1min);
    EXPECT_EQ(pending().size(), 1u);
}

class AchievementTest : public KitTest {
protected:
    // The system must be chosen before the game starts. The two finished tutorials are what the
    // player has earned adventureBegun and stoneCold for, so a login has something to grant again.
    void startOn(SystemOs os) {
        options.game.os = os;
        skipTitle();
        player().tutorials.markDone(model::Tutorial::dungeon1);
        player().tutorials.markDone(model::Tutorial::rock);
    }

    // Two seconds give the service time to answer. Without a save nothing is granted again at
    // login, whatever the player has finished.
    void login(bool hasSave = true) {
        ui().gameOnline.init(hasSave);
        wait(2s);
    }

    host::LocalGameServices& service() { return device().gameServices; }
};

TEST_F(AchievementTest, AndroidRegrantsWhatTheServiceLacksAndStaysConnectedAfterASignOut) {
    startOn(SystemOs::android);
    const auto& identifiers = device().settings.androidAchievements;
    // One of the two earned achievements is already there, so only the other may be sent.
    service().earned = {identifiers.at("adventureBegun")};
    login();
    EXPECT_THAT(service().unlocks, ElementsAre(AchievementUnlock{identifiers.at("stoneCold")}));

    service().logout();
    // After the sign-out this call sends nothing, while the next one still does: two unlocks in
    // all, with cameleon last.
    ui().gameOnline.unlockIfSignedIn(AchievementKey::trueFan);
    ui().gameOnline.unlockAchievement(AchievementKey::cameleon);
    ASSERT_EQ(service().unlocks.size(), 2u);
    EXPECT_EQ(service().unlocks.back().identifier, identifiers.at("cameleon"));
}

TEST_F(AchievementTest, IPhoneRegrantsWithItsOwnNamesAndTheBanner) {
    startOn(SystemOs::iPhone);
    service().earned = {"Adventure.Begun"};
    login();
    // The name goes out as it stands instead of being looked up in the settings, and with two
    // values that the Android unlock leaves at their defaults.
    EXPECT_THAT(service().unlocks, ElementsAre(AchievementUnlock{"Stone.Cold", 100, true}));
}

TEST_F(AchievementTest, NothingIsSentForANewPlayerOnADesktopOrAfterAFailedLogin) {
    const struct {
        SystemOs os;
        bool hasSave;
        bool failing;
        bool connects;
    } cases[]{{SystemOs::android, false, false, true},
              {SystemOs::android, true, true, false},
              {SystemOs::iPhone, true, true, false},
              {SystemOs::win, true, false, true},
              {SystemOs::mac, true, false, false}};
    for (const auto& [os, hasSave, failing, connects] : cases) {
        SCOPED_TRACE(nameOf(os));
        // Each case has a game of its own, ended by kill() below. The failure is set before the
        // login, which is when it matters.
        startOn(os);
        service().behaviour.failing = failing;
        login(hasSave);
        EXPECT_EQ(ui().gameOnline.isConnected(), connects);
        EXPECT_EQ(logged("event = errorCode\t1"), failing);
        // Skipped without a save, since that case is connected on Android, where a direct unlock
        // would be sent.
        if (hasSave) {
            ui().gameOnline.unlockAchievement(AchievementKey::meetWolf);
        }
        EXPECT_THAT(service().unlocks, IsEmpty());
        kill();
    }
}

}  // namespace
}  // namespace kit
