/*
 * Runs the game from launch through the title screen: naming a party, returning with one, loading
 * saves that are damaged, old or unreadable, and drawing the title's effects. Saves and options
 * are prepared before launch, since the title acts on what it finds then. Each damaged save is a
 * real one edited as JSON or a text written straight to the device, and the tests follow it
 * through notice, log and file. The helpers play by touch and reach into the scene only to pick a
 * move or measure a picture.
 */
#include <nlohmann/json.hpp>

#include "model/record_check.h"
#include "screens/battle/battle_scene.h"
#include "support/screen_test.h"

namespace title {
namespace {

using platform::SystemOs;

class Title : public support::ScreenTest {
protected:
    static constexpr engine::Vec2 nameField{192, 416};

    // The pause after the tap lets the title give way to whatever START leads to, so callers can
    // check the scene at once.
    void pressStart() {
        ASSERT_TRUE(waitForScene("code.titleScreen"));
        tapText("START");
        wait(600ms);
    }

    /// Types the name into the name entry, ends the editing and presses GO.
    void nameParty(const std::string& name) {
        tap(nameField);
        driver().type(name);
        // Enter ends the editing, and GO appears only once editing has ended for the first time.
        driver().key(engine::Key::enter);
        tapText("GO");
    }

    /// Waits until the screen offers exactly one control, and presses it.
    void followGuide(std::string_view scene) {
        ASSERT_TRUE(waitForScene(scene));
        // A lesson leaves a single control live, so the only target is the one it points at.
        // Waiting for exactly one also sits out moments when a scene offers none or several.
        ASSERT_TRUE(waitUntil([&] { return driver().targets().size() == 1; })) << scene;
        tap(driver().targets().front().centre());
    }

    /// Plays by touch, OK-ing whatever comes up, until the battle is left.
    void winBattle() {
        ASSERT_TRUE(waitForScene("code.enterDungeon"));
        // The limit stops a battle that never ends without failing here; the caller's next wait
        // for a scene reports it instead.
        for (int move = 0; move < 2000 && driver().scene() == "code.enterDungeon"; ++move) {
            // The cast to a reference throws if another kind of scene is current, which is why the
            // loop checks the scene's name first.
            auto& scene = dynamic_cast<battle::BattleScene&>(*engine().scenes().current());
            // Walks the second coordinate from 1 to 10 and round again: move 0 gives 1, move 9
            // gives 10, move 10 gives 1.
            const base::Cell cell{1, move % 10 + 1};
            if (findText("OK")) {
                tapText("OK");
            } else if (model::findTouchingGroup(scene.state().tileGrid, cell).size() >= 3) {
                tap(scene.geometry().centreOf(cell));
            }
            wait(100ms);
        }
    }

    long eventsNamed(std::string_view name) {
        return std::ranges::count(device().analytics.events, name, &host::LocalAnalytics::Event::name);
    }

    /// The pictures whose path holds `name`, wherever they are shown.
    std::vector<const engine::Image*> imagesOf(std::string_view name) {
        // The pointers are borrowed from the stage and hold only as long as the nodes stay on it.
        std::vector<const engine::Image*> images;
        // A lambda cannot name itself, so it receives itself as the first argument in order to
        // descend into groups.
        const auto collect = [&](const auto& self, engine::Node& node) -> void {
            if (const auto* image = dynamic_cast<const engine::Image*>(&node)) {
                if (image->picture().find(name) != std::string_view::npos) {
                    images.push_back(image);
                }
            } else if (engine::Group* group = node.asGroup()) {
                for (const auto& child : group->children()) {
                    self(self, *child);
                }
            }
        };
        collect(collect, engine().stage().root());
        return images;
    }
};

TEST_F(Title, ANewPlayerIsLedThroughTheFirstLevelAndFindsItWonAfterARestart) {
    launch();
    pressStart();
    nameParty("Moss Kickers");
    ASSERT_TRUE(savedPlayer()) << "the party is saved as soon as it has a name";
    EXPECT_EQ(savedPlayer()->name, "Moss Kickers");

    followGuide("code.mainMenu");
    // The main menu has two guided taps in a row. Without the pause, the next followGuide could
    // find the first control still there and press it again.
    wait(300ms);
    for (const char* scene : {"code.mainMenu", "code.dungeonMenuA", "code.dungeonMenuB"}) {
        followGuide(scene);
    }
    winBattle();
    // Through the loot, if there was any.
    ASSERT_TRUE(waitUntil(
        [&] {
            // Taps the last target on each try to get through screens that may or may not appear,
            // until one of the two menus is reached.
            if (const std::vector<engine::Box> targets = driver().targets(); !targets.empty()) {
                tap(targets.back().centre());
            }
            return driver().scene() == "code.dungeonMenuA" || driver().scene() == "code.mainMenu";
        },
        60s));

    restart();
    pressStart();
    EXPECT_TRUE(hasText("Moss Kickers"));
    followGuide("code.mainMenu");
    wait(300ms);
    for (const char* scene : {"code.mainMenu", "code.dungeonMenuA", "code.dungeonMenuB"}) {
        followGuide(scene);
    }
    // The same guided taps now enter level 2, which shows that the win on level 1 survived the
    // restart.
    EXPECT_EQ(player().lastDungeonEntered.level, 2);
}

TEST_F(Title, GoComesWithTheFirstEndOfEditingAndTakesTheNameAsTyped) {
    launch();
    pressStart();
    // START is tapped again with the name entry already open, and the field is then being edited.
    // Neither may bring GO; only the tap outside the field, which ends the editing, does.
    tapText("START");
    tap(nameField);
    wait(500ms);
    EXPECT_FALSE(hasText("GO"));
    tap({20, 650});
    wait(500ms);

    // Spaces at both ends, a hyphen and a letter beyond ASCII must all survive untrimmed and
    // unchanged.
    const std::string name = "  The Very Long-Winded Company of Zoë ";
    tap(nameField);
    driver().type(name);
    // Pressed without Enter: GO is still there from the first round of editing and must take the
    // text as it stands.
    tapText("GO");
    EXPECT_EQ(driver().scene(), "code.mainMenu");
    EXPECT_EQ(player().name, name);
    EXPECT_EQ(eventsNamed("newPlayer"), 1);
}

TEST_F(Title, TheNameTakesWhatSomeFaceCanDrawAndVisiblyRefusesTheRest) {
    launch();
    pressStart();
    tap(nameField);
    const std::string drawable = "Åsa Zoë Łukasz 名 😀";
    driver().type(drawable);
    EXPECT_FALSE(hasText("cannot show"));
    EXPECT_EQ(timesPlayed("touchFail"), 0);

    // Unassigned, so no face has it.
    driver().type("\xCD\xB8!");
    EXPECT_TRUE(hasText("The game cannot show that letter"));
    EXPECT_EQ(timesPlayed("touchFail"), 1);
    // The refusal is temporary and gives the usual hint its place back.
    wait(3s);
    EXPECT_FALSE(hasText("cannot show"));
    EXPECT_TRUE(hasText("Press Enter when you are done"));

    driver().key(engine::Key::enter);
    tapText("GO");
    EXPECT_EQ(player().name, drawable + "!");
}

TEST_F(Title, ANamedPartyStaysNamedWhenTheGameIsClosedBeforeItSavesAgain) {
    launch();
    pressStart();
    nameParty("Short Lived");
    ASSERT_TRUE(waitForScene("code.mainMenu"));
    // Killed as soon as the menu is up, so only the save made on naming the party can bring the
    // name back.
    kill();
    launch();
    pressStart();
    EXPECT_EQ(driver().scene(), "code.mainMenu");
    EXPECT_TRUE(hasText("Short Lived"));
}

TEST_F(Title, ASavePutRightTellsWhatStartedAfreshAndGoesOnToTheMenu) {
    prepareSave([](model::PlayerInfo& saved) { saved.name = "Keepers"; });
    nlohmann::json save = nlohmann::json::parse(*device().files.read(model::saveFileName));
    // One value is out of range and the other of the wrong type. Both are replaced, while the
    // sound name beside them is kept.
    save["inventory"]["gold"] = -50;
    save["stamina"] = "lots";
    const std::string text = save.dump();
    ASSERT_TRUE(device().files.write(model::saveFileName, text));
    launch();
    pressStart();
    EXPECT_TRUE(hasText("Put Right"));
    EXPECT_TRUE(findText("Changed: backpack and stamina.")) << "the notice names what was changed";
    EXPECT_TRUE(logged("was put right: inventory.gold, stamina"));
    tapText("OK");
    ASSERT_TRUE(waitForScene("code.mainMenu"));
    EXPECT_EQ(player().name, "Keepers");
    // The text from before the repair is kept unchanged under another name, so nothing is lost by
    // putting the save right.
    EXPECT_EQ(device().files.read("upLink.dat.unreadable1"), text);
}

TEST_F(Title, ASaveWithEveryKindOfChangeNamesEveryGroupOnOneNotice) {
    prepareSave([](model::PlayerInfo& saved) { saved.name = "Keepers"; });
    nlohmann::json save = nlohmann::json::parse(*device().files.read(model::saveFileName));
    // Fifteen edits follow, one for each group the notice can name here and in the same order, so
    // a group missing from the text points to its edit. They mix missing keys, wrong types and
    // values out of range.
    save.erase("name");
    save["normalDungeonTimes"] = {{"x", {{"1", 5}}}};
    save["normalDungeonList"][0]["levels"][0]["staminaCost"] = -50;
    save["tutorials"]["dungeon1"] = "yes";
    // The level follows from the gear, so the notice speaks of working it out again and not of a
    // reset.
    save["gearLevel"] = 99999;
    // Copies the weapon's entry to the armor, so that two places claim the same item.
    save["inventory"]["equipped"]["armor"][1] = save["inventory"]["equipped"]["weapon"][1];
    save["inventory"]["gold"] = -5;
    save["inventorySlotsBase"] = 300'000;
    save["stamina"] = -100;
    save["tollTime"] = 1e300;
    save["hintTracker"]["tries"] = "many";
    save.erase("starterPackOffered");
    save["soundFxVolume"] = "loud";
    save["gameVersion"] = 7;
    save["characterYellow"] = {{"hitPattern", {1, 1}}};
    ASSERT_TRUE(device().files.write(model::saveFileName, save.dump()));
    launch();
    pressStart();
    const std::string groups =
        "Changed: the party's name, best times, dungeons, lessons, stats worked out again from your gear, worn gear, "
        "backpack, backpack slots, stamina, locked missions, hints, offers and purchases, settings, update check and "
        "other values.";
    EXPECT_TRUE(findText(groups));
    tapText("OK");
    ASSERT_TRUE(waitForScene("code.mainMenu"));
    // 300'000 is brought down to the largest value allowed and not replaced by a default.
    EXPECT_EQ(player().inventorySlotsBase, model::maxInventorySlotsBase);
    EXPECT_LT(player().stamina, 10) << "brought to nothing, and refilling since";
    EXPECT_EQ(model::findBrokenInvariant(player()), std::nullopt);
}

TEST_F(Title, WithoutATextFieldTheNameEntryRunsByItself) {
    options.game.os = SystemOs::win;
    launch();
    pressStart();
    // Pins the moment from both sides: after pressStart returns, the entry is still open at 3.3 s
    // and done by 3.5 s.
    wait(3300ms);
    EXPECT_EQ(driver().scene(), "code.titleScreen");
    wait(200ms);
    EXPECT_EQ(driver().scene(), "code.mainMenu");
    EXPECT_EQ(player().name, device().settings.defaultPlayerName);
    // A name filled in by the game does not count as a new player in the analytics, unlike one
    // typed by hand.
    EXPECT_EQ(eventsNamed("newPlayer"), 0);
}

TEST_F(Title, ASaveTooOldToKeepBringsANoticeAndThenTheNameEntry) {
    options.game.os = SystemOs::iPhone;
    ASSERT_TRUE(device().files.write(model::saveFileName, R"({"gameSaveVersion": 3})"));
    launch();
    pressStart();
    EXPECT_FALSE(logged("Update: Check Start"));
    tapText("OK");
    wait(500ms);
    EXPECT_TRUE(hasText("Welcome Raider"));

    // With the name entry open, a further tap on START must not bring the notice up again.
    tapText("START");
    wait(500ms);
    EXPECT_FALSE(hasText("OK")) << "START stays off";
}

TEST_F(Title, TheAchievementsOfASaveTooOldToKeepAreGrantedAgainFromIt) {
    options.game.os = SystemOs::android;
    ASSERT_TRUE(device().files.write(model::saveFileName,
                                     R"({"gameSaveVersion": 3, "tutorials": {"dungeon1": true, "rock": false}})"));
    launch();
    // The unlock comes without START being pressed, as part of launching.
    ASSERT_TRUE(waitUntil([&] { return !device().gameServices.unlocks.empty(); }));
    const auto& identifiers = device().settings.androidAchievements;
    // Only the lesson marked true earns its achievement; "rock" is false and must add nothing to
    // the list.
    EXPECT_THAT(device().gameServices.unlocks,
                testing::ElementsAre(platform::AchievementUnlock{identifiers.at("adventureBegun")}));
    EXPECT_FALSE(player().tutorials.isDone(model::Tutorial::dungeon1)) << "the new party starts afresh";
}

TEST_F(Title, AnUnreadableSaveIsSetAsideAndTheNoticeNamesWhereItIsKept) {
    // The JSON breaks off in the middle, so it cannot be parsed at all and there is nothing to put
    // right.
    ASSERT_TRUE(device().files.write(model::saveFileName, "{\"gameSaveVersion\": 35, \"inventory\": "));
    launch();
    pressStart();
    EXPECT_TRUE(hasText("Cannot Load"));
    EXPECT_TRUE(hasText("Kept as upLink.dat.unreadable1. A new party starts."));
    EXPECT_TRUE(logged("dunmarrow: the saved game"));
    EXPECT_TRUE(device().files.exists("upLink.dat.unreadable1"));
    tapText("OK");
    wait(500ms);
    EXPECT_TRUE(hasText("Welcome Raider"));
}

TEST_F(Title, AReturningPhonePlayerLogsInAndHandsOnTheLaunchNotification) {
    options.game.os = SystemOs::android;
    // A check made just now keeps the update check from being due, so START can go straight to the
    // menu.
    prepareSave([&](model::PlayerInfo& saved) { saved.gameVersion.lastCheckTime = ui().now(); });
    launch({.notification = platform::Notification{.alert = "Ready"}});
    // At launch the badge must be left unset, which differs from the 0 it is given once START is
    // pressed.
    EXPECT_FALSE(device().notifications.badge);
    pressStart();
    EXPECT_EQ(driver().scene(), "code.mainMenu");
    EXPECT_EQ(eventsNamed("logIn"), 1);
    EXPECT_EQ(device().notifications.badge, 0);

    // Sent when the title is already gone, so only a listener that does not belong to that screen
    // can write the log line.
    engine().systemEvent(engine::SystemEvent::suspend);
    engine().systemEvent(engine::SystemEvent::resume);
    EXPECT_TRUE(logged("Unmute Audio")) << "the listener outlives the title";
}

TEST_F(Title, ADesktopPlayerWithAnOlderSaveIsMigratedUnsavedAndStartsAtOnceWithoutACheckOrALogIn) {
    for (const SystemOs os : {SystemOs::mac, SystemOs::win}) {
        kill();
        options.game.os = os;
        prepareSave([](model::PlayerInfo& saved) { saved.gameSaveVersion = 34; });
        // Kept to compare with the file at the end: the migration from 34 to 35 must change the
        // live player alone.
        const std::optional<std::string> before = device().files.read(model::saveFileName);
        launch();
        pressStart();
        EXPECT_EQ(driver().scene(), "code.mainMenu") << nameOf(os);
        EXPECT_EQ(player().gameSaveVersion, 35) << nameOf(os);
        EXPECT_TRUE(logged("Updating Dungeons")) << nameOf(os);
        EXPECT_FALSE(logged("Update: Check Start")) << nameOf(os);
        EXPECT_EQ(eventsNamed("logIn"), 0) << nameOf(os);
        EXPECT_EQ(device().files.read(model::saveFileName), before) << "the title saves nothing";
    }
}

TEST_F(Title, ATouchThatSlidesOffStartDrawsSparksThatClearAway) {
    launch();
    wait(1s);
    // Counted after a second so the title has settled; the count must come back to exactly this
    // once the sparks are gone.
    const std::size_t objects = engine().stage().objectCount();
    // The touch goes down on START and is lifted far above it, which must not count as a press.
    driver().drag({192, 578}, {192, 200}, 500ms);
    EXPECT_GT(engine().stage().objectCount(), objects + 10);
    EXPECT_EQ(timesPlayed("electricStart"), 1);
    EXPECT_EQ(timesPlayed("electricStop"), 1);
    wait(3s);
    EXPECT_EQ(engine().stage().objectCount(), objects);
    EXPECT_FALSE(hasText("Welcome Raider"));
}

TEST_F(Title, TheRaysFanOutAboveTheChestAndTheLightStepsDownWhenTheTitleIsLeft) {
    prepareSave();
    launch();
    wait(3s);
    std::vector<const engine::Image*> rays = imagesOf("chestBeam");
    const std::vector<const engine::Image*> glows = imagesOf("chestGlow");
    ASSERT_EQ(rays.size(), 10U);
    ASSERT_EQ(glows.size(), 2U);
    // Neighbours are 22 degrees apart and each strays by about 8.2 at most, so they cannot change
    // places and the sorted index is the ray's place in the fan.
    std::ranges::sort(rays, {}, &engine::Image::rotation);
    for (std::size_t index = 0; index < rays.size(); ++index) {
        // A ray leans a tenth of the fan's step off its place and swings by at most six degrees.
        EXPECT_NEAR(rays[index]->rotation, -189 + 22 * static_cast<double>(index), 2.2 + 6.01) << index;
        EXPECT_LE(rays[index]->xScale, 0.6 + 1e-9);
        EXPECT_GE(rays[index]->xScale, 0.13);
    }

    std::vector<const engine::Image*> lights = rays;
    lights.insert(lights.end(), glows.begin(), glows.end());
    tapText("START");
    // Collects the distinct brightness levels, since one level may last several frames. The first
    // frame must already show 5/6: a 1 seen there would stand in the list and fail the match.
    std::vector<double> steps;
    for (int frame = 0; frame < 12; ++frame) {
        driver().frame();
        const double alpha = lights.front()->alpha;
        for (const engine::Image* light : lights) {
            // All lights are compared with the first, so one whose own animation still set its
            // alpha would stand out.
            EXPECT_DOUBLE_EQ(light->alpha, alpha) << "every ray and glow, whatever it was doing";
        }
        if (steps.empty() || steps.back() != alpha) {
            steps.push_back(alpha);
        }
    }
    using testing::DoubleEq;
    EXPECT_THAT(steps, testing::ElementsAre(DoubleEq(5.0 / 6), DoubleEq(4.0 / 6), DoubleEq(3.0 / 6), DoubleEq(2.0 / 6),
                                            DoubleEq(1.0 / 6), DoubleEq(0)));
}

TEST_F(Title, TheLogoShowsWholeAtEveryPhoneShape) {
    // The shapes run from the wide 3 by 4 to a very tall 3 by 7.
    for (const host::PixelSize screen : {host::PixelSize{768, 1024}, {384, 680}, {540, 1260}}) {
        kill();
        options.game.size = screen;
        prepareSave();
        launch();
        wait(1s);
        const std::vector<const engine::Image*> logo = imagesOf("splash01");
        ASSERT_EQ(logo.size(), 1U);
        const engine::Box shown = logo.front()->contentBounds();
        const engine::Box& visible = engine().stage().visibleArea();
        // The shown picture is loaded again from disk to learn which of its pixels are painted.
        // Transparent edges may run off the screen, so comparing the bounds alone would be too
        // strict.
        const std::optional<host::Bitmap> picture = host::loadPng(app().dataDirectory() / logo.front()->picture());
        ASSERT_TRUE(picture);
        // Whatever the picture paints lies inside what the screen shows of it.
        for (int y = 0; y < picture->size.height; ++y) {
            for (int x = 0; x < picture->size.width; ++x) {
                if (picture->at(x, y).a > 0) {
                    // Maps the centre of a pixel to the stage, hence the 0.5. In a picture 100
                    // pixels wide, pixel 0 lies at 0.5 percent of the shown width and pixel 99 at
                    // 99.5.
                    const engine::Vec2 point{shown.left + shown.width() * (x + 0.5) / picture->size.width,
                                             shown.top + shown.height() * (y + 0.5) / picture->size.height};
                    ASSERT_TRUE(visible.contains(point))
                        << screen.width << " by " << screen.height << " at " << x << ", " << y;
                }
            }
        }
    }
}

}  // namespace
}  // namespace title
