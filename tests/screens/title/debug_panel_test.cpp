/*
 * Presses the debug buttons on the title screen and checks their labels, their layout and what
 * they do to the player, the save, the tuning and the scene. The panel is an option of the game
 * that is set before launch, so a test that changes options calls showTitle afterwards to start
 * again with them. Labels are the only handle on the buttons, and some change with the player's
 * state, which makes the order of presses matter.
 */
#include <fstream>

#include "model/record_check.h"
#include "support/screen_test.h"

namespace title {
namespace {

using model::DungeonKind;
using testing::HasSubstr;
using testing::Not;

class DebugButtons : public support::ScreenTest {
protected:
    DebugButtons() { options.game.debugPanel = true; }

    // Kills a running game first, so it serves both as the first start and as a way back to a
    // fresh title.
    void showTitle() {
        kill();
        launch();
        wait(500ms);
    }

    /// A label longer than its button runs on past the part that takes a touch.
    void press(std::string_view label) {
        const std::optional<engine::Box> box = findText(label);
        ASSERT_TRUE(box) << label;
        // The buttons span x 5 to 105, so the centre of a long label can lie beyond 105 and miss,
        // while a point near its left end hits.
        tap({box->left + 10, box->centre().y});
    }
};

TEST_F(DebugButtons, AreAbsentFromAPlainRunAndOffDuringTheUpdateCheck) {
    options.game.debugPanel = false;
    showTitle();
    EXPECT_FALSE(hasText("NewPlayer"));

    // A saved player gives the title a name that the NewPlayer button would replace.
    prepareSave();
    options.game.debugPanel = true;
    options.game.os = platform::SystemOs::iPhone;
    // Nothing answers there, and the check ends with a popup.
    options.game.settingsFile = options.game.saveDirectory / "settings.json";
    std::ofstream(options.game.settingsFile) << R"({"versionFileAddress": "http://127.0.0.1:9/gameVersion.json"})";
    showTitle();
    // The label is there, as press demands, but while the check runs the tap must do nothing, so
    // the name stays as it was.
    press("NewPlayer");
    EXPECT_NE(player().name, "New Player");
}

TEST_F(DebugButtons, StandInOneColumnOfEqualButtons) {
    showTitle();
    std::vector<engine::Box> buttons = driver().targets();
    // Beside them only START and the spark layer behind it take a touch.
    std::erase_if(buttons, [](const engine::Box& box) { return box.left > 10 || box.width() > 300; });
    ASSERT_EQ(buttons.size(), 16U);
    // Sorted by height, so that a button's place in the vector is its place in the column.
    std::ranges::sort(buttons, {}, &engine::Box::top);
    for (const engine::Box& button : buttons) {
        // The loop variable refers into the vector, so subtracting its start gives the index. The
        // first button stands at 10 and the sixteenth at 10 + 30 * 15 = 460.
        EXPECT_EQ(button.top, 10 + 30 * static_cast<double>(&button - buttons.data()));
        EXPECT_EQ(button.left, 5);
        EXPECT_EQ(button.width(), 100);
        EXPECT_EQ(button.height(), 20);
    }
}

TEST_F(DebugButtons, LabelsFollowTheState) {
    showTitle();
    // Pairs of the button to press and a label expected afterwards. The order matters, because
    // several buttons exist only under the label that an earlier press gave them.
    const std::pair<const char*, const char*> presses[] = {
        {"Mark Dungeon 1 complete", "Upgrade Items to 2"},  {"Upgrade Items to 2", "Upgrade Items to 3"},
        {"Up Dungeon By 20", "Mark Dungeon 22 complete"},   {"Mark Tutorials Complete", "Mark Tutorials Incomplete"},
        {"Enable Debug Weapons", "Power Weapons Up"},       {"Power Weapons Up", "Turn Off Debug Weapons"},
        {"Turn Off Debug Weapons", "Enable Debug Weapons"}, {"NewPlayer", "Mark Tutorials Complete"}};
    for (const auto& [button, label] : presses) {
        press(button);
        EXPECT_TRUE(hasText(label)) << "after " << button;
    }
    // One dungeon marked complete plus 20 makes 21. NewPlayer was the last press, so a reset keeps
    // this progress.
    EXPECT_EQ(savedPlayer()->highestNormalDungeonCompleted, 21);
    EXPECT_EQ(savedPlayer()->dungeonLists[DungeonKind::normal].front().dungeon.index, 11);
}

TEST_F(DebugButtons, TheDemoRecordIsSoundAndCanBeCopiedAndRestored) {
    showTitle();
    // With nothing copied yet, there must be no save after the press.
    press("Replace Saved");
    EXPECT_FALSE(savedPlayer());

    press("Set Up Demo");
    EXPECT_EQ(model::findBrokenInvariant(player()), std::nullopt);
    EXPECT_EQ(player().gearLevel, 251);
    // Held by value, since NewPlayer overwrites the live player before the comparison.
    const model::PlayerInfo demo = player();
    press("Copy Save");
    press("NewPlayer");
    press("Replace Saved");
    EXPECT_EQ(savedPlayer(), demo);
}

TEST_F(DebugButtons, AResetBeyondTheCatalogueStillPlays) {
    prepareSave();
    showTitle();
    // Six presses add 120 dungeons, and NewPlayer then has to build a party from that progress.
    // The text in the dungeon menu shows that its list could still be drawn.
    for (int presses = 0; presses < 6; ++presses) {
        press("Up Dungeon By 20");
    }
    press("NewPlayer");
    ui().gotoScene(kit::scenes::dungeonMenuA, kit::Change::forward);
    EXPECT_TRUE(waitForText("Total Time"));
}

TEST_F(DebugButtons, EveryJumpOpensItsScreen) {
    // Braces alone deduce no type, so one entry has to spell out std::pair for the others to
    // follow.
    for (const auto& [button, scene] : {std::pair("Enter Loot 1", "code.lootDropA"),
                                        {"Enter Store", "code.itemStore"},
                                        {"Enter Inventory", "code.backpack"},
                                        {"Enter Dungeon", "code.enterDungeon"}}) {
        // Each jump leaves the title and its buttons, so each round starts the game again.
        showTitle();
        press(button);
        EXPECT_TRUE(waitForScene(scene));
    }
}

TEST_F(DebugButtons, ClearedLevelsGetTheirParAndWithNoneLeftThereIsNoBattle) {
    showTitle();
    const model::DungeonList& list = player().dungeonLists[DungeonKind::normal];
    // The <= gives one press more than there are dungeons, which also tries the button when none
    // is left to clear.
    for (std::size_t presses = 0; presses <= list.size(); ++presses) {
        press("Clear Dungeon");
    }
    const model::DungeonLevel& level = list.back().levels.front();
    EXPECT_EQ(model::bestTime(player(), level.id), level.par);
    // Moved away from 3 first, so that finding 3 at the end proves the buttons set it, even though
    // neither of them left the title.
    ui().tuning.tileGame.minimumNumberOfTouchingTiles = 4;
    press("Enter Dungeon");
    press("Enter Loot 1");
    EXPECT_EQ(driver().scene(), "code.titleScreen");
    EXPECT_EQ(ui().tuning.tileGame.minimumNumberOfTouchingTiles, 3) << "later battles take groups of three";
}

TEST_F(DebugButtons, TheMailCarriesTheWholeSaveAndEscapesItInTheBody) {
    options.game.os = platform::SystemOs::android;
    showTitle();
    press("Email Game Data");
    // Nothing has been saved in this test so far, and without a save no mail goes out.
    EXPECT_TRUE(device().system.mails.empty());

    player().name = "<b>&";
    ui().savePlayerInfo();
    press("Email Game Data");
    ASSERT_EQ(device().system.mails.size(), 1U);
    const auto& [mail, attachment] = device().system.mails.front();
    // The subject is plain text and keeps the name raw; only the HTML body escapes it.
    EXPECT_EQ(mail.subject, "<b>&'s Game Crash Data");
    EXPECT_THAT(mail.htmlBody, AllOf(HasSubstr("&lt;b&gt;&amp;"), Not(HasSubstr("<b>"))));
    EXPECT_EQ(attachment, device().files.read(model::saveFileName));
    // An absent file would read as no value and fail here, so the file must exist and be empty.
    EXPECT_EQ(device().files.read("crashData.txt"), "");
}

}  // namespace
}  // namespace title
