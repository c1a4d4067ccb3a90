// Start-up: what the device is told, and what the title screen is handed.
#include "kit_test.h"

namespace kit {
namespace {

using platform::SystemOs;

using StartTest = KitTest;

TEST_F(StartTest, TheTitleGetsTheLaunchUntouchedAndOnlyAnIPhoneLosesItsBadge) {
    const platform::Notification reminder("Your Raiders Are Ready", 1, "alert.wav", {{"type", "staminaFull"}});
    for (const SystemOs os : platform::allSystemOs) {
        SCOPED_TRACE(nameOf(os));
        options.game.os = os;
        for (const platform::LaunchArgs& launchArgs : {platform::LaunchArgs{}, {.notification = reminder}}) {
            std::optional<TitleScreenParams> opened;
            standInFor(scenes::titleScreen, opened);
            // The badge starts at 3 so that the two outcomes can be told apart: on an iPhone the
            // launch leaves 0, elsewhere the 3 is still there.
            device().notifications.badge = 3;
            launch(launchArgs);
            ASSERT_TRUE(waitForScene(scenes::titleScreen.name));
            EXPECT_EQ(opened->launchArgs.notification, launchArgs.notification);
            EXPECT_EQ(device().notifications.badge, os == SystemOs::iPhone ? 0 : 3);
            EXPECT_TRUE(device().system.statusBarHidden);
            kill();
        }
    }
}

}  // namespace
}  // namespace kit
