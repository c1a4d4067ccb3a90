// The menu frame: stamina coming back, the top buttons and the back key.
#include "engine/stage.h"
#include "kit/stamina.h"
#include "kit_test.h"

namespace kit {
namespace {

using platform::SystemOs;

class FrameTest : public KitTest {
protected:
    void startWithStamina(int stamina, int staminaMax) {
        // Comes first, as the player belongs to the running game that skipTitle brings up.
        skipTitle();
        player().stamina = stamina;
        player().staminaMax = staminaMax;
    }

    /// Stands in for the main menu, and keeps what it was opened with.
    void addMainMenu() {
        ui().scenes.add(scenes::mainMenu, [this](const MainMenuParams& params) {
            opened = params;
            return std::make_unique<MenuScene>(ui(), MenuSceneOptions{});
        });
    }

    // Empty until the main menu is built, which is how tests tell whether the player got there. It
    // outlives kill(), so a test that loops has to reset it.
    std::optional<MainMenuParams> opened;
};

TEST_F(FrameTest, StaminaText) {
    // Five units of stamina make one point shown, and each missing unit takes a second: 400 of 500
    // shows 80 and 100 s, or 1m 40s. 499 is rounded to 100, 650 is cut to the maximum, and zero
    // minutes are left out, as in "1h 0s".
    const std::tuple<int, int, const char*> cases[]{
        {500, 500, "100 / 100"},
        {650, 500, "100 / 100"},
        {499, 500, "100 / 100 Full in 1s"},
        {400, 500, "80 / 100 Full in 1m 40s"},
        {0, 3600, "0 / 720 Full in 1h 0s"},
    };
    for (const auto& [stamina, staminaMax, text] : cases) {
        EXPECT_EQ(updateStaminaText(stamina, staminaMax, ui().tuning, ui().texts), text);
    }
}

TEST_F(FrameTest, StaminaTicksWhileTheScreenLivesAndFollowsTheClockOnlyForwards) {
    startWithStamina(100, 5000);
    const StatusBar& bar = openFrame().statusBar();
    // Opening the frame gives the first tick at once. The text below still counts from 100: 5000 -
    // 100 = 4900 s, which is 1h 21m 40s.
    EXPECT_EQ(player().stamina, 101);
    EXPECT_EQ(bar.staminaBarTextGroup->text(), "20 / 1000 Full in 1h 21m 40s");
    wait(3s);
    EXPECT_EQ(player().stamina, 104);

    // A clock set back takes nothing away: the second brings its usual one unit. Later gaps count
    // from the new time, so the lost hour need not be made up first.
    driver().clock().shiftWallClock(-1h);
    wait(1s);
    EXPECT_EQ(player().stamina, 105);

    // A gap of ten seconds, and the tick on top.
    driver().clock().shiftWallClock(9s);
    wait(1s);
    EXPECT_EQ(player().stamina, 116);

    // 200 years are about 6.3 billion seconds, more than a 32-bit int holds; the credit must end
    // at the maximum and not wrap round.
    driver().clock().shiftWallClock(std::chrono::years(200));
    wait(1s);
    EXPECT_EQ(player().stamina, 5000);
    EXPECT_FALSE(bar.staminaBarEmpty->isVisible);

    // The ticking belongs to the screen. With no scene left, stamina stays where it is.
    ui().scenes.clear();
    player().stamina = 0;
    wait(3s);
    EXPECT_EQ(player().stamina, 0);
}

TEST_F(FrameTest, TheBarDrawsItsStaminaOnceAndANameSmallerOnlyWhereItWouldRunOut) {
    const double recessRight = 371;
    for (const auto& [name, shrinks] : {std::pair{std::string(34, 'W'), false}, {std::string(60, 'W'), true}}) {
        skipTitle();
        player().name = name;
        const StatusBar& bar = openFrame().statusBar();
        // The name is the second child of the bar, so this depends on the order in which the bar
        // adds its parts.
        const Label& label = *bar.children()[1].as<Label>();
        ASSERT_EQ(label.text(), name + " ");
        EXPECT_EQ(label.textObject->style().fontSize < 30, shrinks);
        // The label ends in a blank, which draws nothing and may run past the recess, so its width
        // is taken off before the edge is checked.
        const double blank = label.textObject->style().fontSize * ui().stage.fonts().advance(engine::Face::game, U' ');
        EXPECT_LE(label.contentBounds().left + label.textSize().x - blank, recessRight + 1e-6);

        const std::string stamina = *player().staminaTextString;
        int drawn = 0;
        for (const Ref<Node>& child : bar.children()) {
            if (const Ref<Label> text = child.as<Label>()) {
                // Adds up the layers of the labels that show the stamina text. A total of 1 means
                // one label with one layer, neither shadowed nor drawn twice.
                drawn += static_cast<int>(text->children().size()) * (text->text() == stamina);
            }
        }
        EXPECT_EQ(drawn, 1);
        EXPECT_EQ(bar.staminaBarFilled->fill, Color::grey(1));
        // Ends the game, so that the next round starts it afresh.
        kill();
    }
}

TEST_F(FrameTest, TheStaminaTextStaysInsideItsMeter) {
    // The longest text there is, on the tallest screen, and the usual one on the usual screen.
    for (const auto& [height, staminaMax, shrinks] : {std::tuple{1600, 35000, true}, {680, 2000, false}}) {
        options.game.size = host::PixelSize{height == 1600 ? 720 : 384, height};
        startWithStamina(1000, staminaMax);
        const StatusBar& bar = openFrame().statusBar();
        const engine::Text& text = *bar.staminaBarTextGroup->textObject;
        EXPECT_EQ(text.style().fontSize < ui().nh(15), shrinks) << text.text();
        // The text must leave a margin of nw(4) at both ends of the meter.
        EXPECT_LT(text.width, bar.staminaBarFilled->width - ui().nw(4) * 2 + 1e-6) << text.text();
        kill();
    }
}

TEST_F(FrameTest, TheCrestTurnsOnceIn230sInStepsThatLeaveMostFramesAsTheyWere) {
    skipTitle();
    const Image& crest = openFrame().crest();
    const double start = crest.rotation;
    int changes = 0;
    double last = start;
    constexpr int frames = 300;
    for (int frame = 0; frame < frames; ++frame) {
        driver().frame();
        changes += crest.rotation != last ? 1 : 0;
        // About 15.65 degrees in steps below 0.25 need at least 62 changes in the 300 frames. The
        // limits further down, 30 and 150, leave room for that and still fail a crest that moves
        // on every frame.
        EXPECT_LT(std::abs(crest.rotation - last), 0.25);
        last = crest.rotation;
    }
    // 10 s of a turn of 230 s, give or take a step.
    EXPECT_NEAR(std::abs(crest.rotation - start), 360.0 * 10 / 230, 0.2);
    EXPECT_LT(changes, frames / 2);
    EXPECT_GT(changes, frames / 10);
}

TEST_F(FrameTest, TimeAwayIsCreditedAfterARestart) {
    skipTitle();
    player().stamina = 100;
    // Without the save there would be no stamina and no time for the next start to count from.
    ui().savePlayerInfo();
    kill();

    driver().clock().shiftWallClock(300s);
    skipTitle();
    openFrame();
    // 100 saved, 300 for the seconds away, and 1 for the tick on opening.
    EXPECT_EQ(player().stamina, 401);
}

TEST_F(FrameTest, BackHandsOnItsParametersAndTheNextScreenRemovesThisOne) {
    skipTitle();
    addMainMenu();
    openFrame({.topButtons = {.back = Destination(scenes::mainMenu, {.forwardToBackpack = true})}});

    tapText("BACK");
    // Must hold before `opened` is read, as it is filled when the scene is built.
    ASSERT_TRUE(waitForScene(scenes::mainMenu.name));
    EXPECT_TRUE(opened->forwardToBackpack);
    // The frame that was left is gone. The next one asks to keep its predecessor, and then the
    // main menu is still there by name.
    EXPECT_EQ(ui().scenes.previousName(), "");

    openFrame({.keepsPreviousScene = true});
    EXPECT_EQ(ui().scenes.previousName(), scenes::mainMenu.name);
}

TEST_F(FrameTest, TheBackKeyGoesBackOrQuitsOnThePhonesThatHaveOne) {
    // Systems without the key run the same steps, and for them the key must do nothing.
    for (const SystemOs os : platform::allSystemOs) {
        const bool hasKey = os == SystemOs::android || os == SystemOs::winPhone;
        SCOPED_TRACE(nameOf(os));
        options.game.os = os;
        opened.reset();
        // kill() at the end of the round takes the registered scenes with it, so title and main
        // menu are set up again for each system.
        skipTitle();
        addMainMenu();

        openFrame({.topButtons = {.backKeyExits = true}});
        driver().key(engine::Key::back);
        EXPECT_EQ(device().system.exitRequested, hasKey);

        TopMenuButtons& buttons = openFrame({.topButtons = {.back = scenes::mainMenu}}).topButtons();
        // Disabled buttons hold back the key as well as the taps, so nothing opens until they are
        // enabled again.
        buttons.setEnabled(false);
        driver().key(engine::Key::back);
        EXPECT_FALSE(opened);
        buttons.setEnabled(true);
        driver().key(engine::Key::back);
        EXPECT_EQ(opened.has_value(), hasKey);
        kill();
    }
}

TEST_F(FrameTest, TheFrameFillsScreensOfAnyShape) {
    // The usual shape, a taller one and a wider one.
    for (const host::PixelSize size : {host::PixelSize{384, 680}, {384, 860}, {600, 680}}) {
        options.game.size = size;
        skipTitle();
        MenuScene& frame = openFrame({.title = "A Very Long Dungeon Name", .topButtons = {.back = scenes::mainMenu}});

        const Box screen = ui().screen.visibleArea;
        const Box bar = frame.statusBar().contentBounds();
        EXPECT_NEAR(bar.bottom, screen.bottom, 0.01);
        EXPECT_NEAR(bar.width(), screen.width(), 0.01);
        EXPECT_NEAR(frame.topButtons().contentBounds().left, screen.left, 0.01);
        EXPECT_NEAR(frame.topButtons().contentBounds().top, screen.top, 0.01);
        // Two lines of title would run out of the banner: one too wide for it is drawn smaller instead.
        const engine::Text& title = *frame.banner().titleBannerTextGroup->textObject;
        const double titleSize = ui().nh(24 >= ui().nw(16) ? 57 : 60);
        // Between the inner edges of the drawing's posts, with the outline.
        const double room = ui().nw(319.8);
        // The outline sticks out by 0.05 of the font size on both sides: 5 units in all at size
        // 50.
        const double reach = 2 * 0.05 * title.style().fontSize;
        EXPECT_EQ(title.lineCount(), 1u);
        EXPECT_LT(title.style().fontSize, titleSize);
        EXPECT_LT(title.width + reach, room);
        // The title may not shrink more than it has to: it still fills nine tenths of the room.
        EXPECT_GT(title.width + reach, 0.9 * room);
        // The size is worked out anew for each title, so a short one gets the full size back after
        // a long one.
        frame.banner().setTitle("Short Title");
        EXPECT_EQ(title.style().fontSize, titleSize);
        EXPECT_LT(title.width, room);
        EXPECT_FALSE(logged("Missing"));
        kill();
    }
}

}  // namespace
}  // namespace kit
