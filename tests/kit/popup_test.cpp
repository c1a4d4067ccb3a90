// Popups: the order in which they lock, open, close and unlock, and whether their texts fit.
#include "kit/popup.h"

#include <set>

#include "kit_test.h"

namespace kit {
namespace {

using testing::ElementsAre;

// Popups are built for real, then driven by waits and simulated taps. Callbacks wired to note()
// append their names to events, so comparing the whole list checks the order and catches a call
// too many as well as one missing. The layout tests skip that timeline: they call buildPopupNotice
// or buildPopUp directly and measure the result as soon as it is built.
class PopupTest : public KitTest {
protected:
    // Takes the options by value and overwrites the cancel button and the four callbacks, whatever
    // the caller set. Other fields, such as slowTransition, pass through.
    Ref<Popup> open(PopupOptions popup = {}) {
        popup.hasCancelButton = true;
        popup.acceptFunction = note("accept");
        popup.cancelFunction = note("cancel");
        popup.disableButtons = note("lock");
        popup.enableButtons = note("unlock");
        return buildTutorialPopup(ui(), canvas(), popup);
    }

    // The event name is copied into the action, but the fixture is held by pointer, so the action
    // must not run after the test has ended.
    Action note(std::string event) {
        return [this, event] { events.push_back(event); };
    }

    // Names in the order of their calls. Nothing clears the list during a test, so each later
    // check repeats the earlier names.
    std::vector<std::string> events;
};

TEST_F(PopupTest, TakesOneAnswerOnceOpenAndUnlocksWhenGone) {
    // Counted before open(), because that call also adds the canvas group, which outlives the
    // popup.
    const std::size_t objects = ui().stage.objectCount();
    const Ref<Popup> popup = open();
    wait(100ms);
    // At 100 ms the popup is still opening: the tap must be lost, while the lock is already in
    // force.
    tapText("OK");
    EXPECT_THAT(events, ElementsAre("lock"));

    // 250 ms after the start the popup takes answers. OK counts, and the CANCEL right behind it
    // must find the popup already answered.
    wait(150ms);
    tapText("OK");
    tapText("CANCEL");
    wait(150ms);
    EXPECT_THAT(events, ElementsAre("lock", "accept"));

    // The unlock was still missing at the check before this wait, so it belongs to the end of the
    // closing and not to the answer.
    wait(100ms);
    EXPECT_THAT(events, ElementsAre("lock", "accept", "unlock"));
    // The Ref does not keep the popup alive; it turns false once the popup is gone.
    EXPECT_FALSE(popup);
    // The one object left over is the group from canvas().
    EXPECT_EQ(ui().stage.objectCount(), objects + 1);
}

TEST_F(PopupTest, TheOwnersButtonsGoOffWithItAndASecondCloseDoesNothing) {
    const Ref<Popup> popup = open({.slowTransition = true});
    // Used twice, by the left button and by the direct call below, so a second closing that was
    // not ignored would add another "leave".
    const Action leave = [&] { popup->closeThen(note("leave")); };
    buildOneWordButton(ui(), *popup->notice, {.text = "left", .position = {-60, 0}, .action = leave});
    buildOneWordButton(ui(), *popup->notice, {.text = "right", .position = {60, 0}, .action = note("right")});

    // Closed before it has finished opening, so the end of the zoom must not bring its buttons back.
    wait(300ms);
    tapText("left");
    wait(100ms);
    // No target is left at all, so the owner's two buttons went off together with the popup's own.
    EXPECT_TRUE(driver().targets().empty());
    leave();
    // Cancelling during the closing still returns the closing time, but must not add "cancel" to
    // the events.
    EXPECT_EQ(popup->cancelPopUpNotice(), 450ms);

    // Long enough for the closing to end. The unlock comes before the function given to closeThen,
    // and "leave" appears once despite the two calls.
    wait(1s);
    EXPECT_THAT(events, ElementsAre("lock", "unlock", "leave"));
}

TEST_F(PopupTest, TheAcceptFunctionCanWaitForTheEndOfTheClosing) {
    // Declared before it is built so that the accept function can capture it by reference. The
    // function reads it only at the tap, when it has been assigned.
    Ref<Popup> popup;
    popup = buildTutorialPopup(ui(), canvas(), {.acceptFunction = [&] { popup->closeThen(note("leave")); }});
    wait(300ms);
    tapText("OK");
    wait(400ms);
    EXPECT_THAT(events, ElementsAre("leave"));
}

TEST_F(PopupTest, APopupGoesWithItsSceneAndCallsNobody) {
    skipTitle();
    // Built in the scene's overlay, not in canvas(), which is above the scenes and would survive
    // their clearing.
    const Ref<Popup> popup = buildTutorialPopup(ui(), openFrame().overlay(), {.enableButtons = note("unlock")});
    popup->closeThen(note("leave"));
    // The closing has begun but not ended, so both the unlock and "leave" are still outstanding
    // and must be dropped with the scene.
    ui().scenes.clear();
    // Gives a timer left behind the time to fire and show up in events.
    wait(1s);
    EXPECT_FALSE(popup);
    EXPECT_THAT(events, testing::IsEmpty());
}

TEST_F(PopupTest, LinesStopAtTheFirstMissingOneAndOverridesReshapeEverything) {
    const auto notice = [&](const PopupOptions& popup) { return buildPopupNotice(ui(), canvas(), popup); };
    // A stem without texts still yields a notice, only without a first line.
    EXPECT_FALSE(notice({.popupToBuild = "noSuchStem"})->textLine1);
    EXPECT_FALSE(notice({.popupToBuild = "lacksGold", .style = PopupStyle::threeLines})->textLine2);
    EXPECT_TRUE(notice({.popupToBuild = "checkingVersion1"})->textLine2);
    EXPECT_FALSE(notice({.popupToBuild = "lacksGold",
                         .style = PopupStyle::bigBut,
                         .adjust = [](PopupLayout& layout) { layout.line2.text.reset(); }})
                     ->textLine3);

    const auto wide = notice({.popupToBuild = "updateRequired1", .width = 300, .hasCancelButton = true});
    // The width of 300 gives a panel 20 wider and, below, a text 20 narrower. The close button is
    // placed from the panel's centre: half of 320 is 160, less 35, and half of 370 is 185, taken
    // upwards, plus 3.
    EXPECT_EQ(wide->background->panel->size(), Vec2(320, 370));
    EXPECT_EQ(wide->textLine2->textSize().x, 280);
    EXPECT_EQ(wide->closeGroup->position(), Vec2(160 - 35, -185 + 3));
}

/// The notices, and the lessons that a player on the way through the first dungeons never meets, with the changes
/// that their screens make to the style.
TEST_F(PopupTest, TheLinesOfEveryNoticeKeepClearOfEachOtherAndOfTheButton) {
    using enum PopupStyle;
    struct Notice {
        const char* stem;
        PopupStyle style;
        std::optional<double> titleSize;
        std::optional<double> width;
    };
    // Members left out at the end of a row are empty optionals, which override nothing. The {} of
    // fusionNoItems2 skips the title size in order to give a width.
    const Notice notices[]{
        {"lacksPlatinum", bigBut},
        {"lacksGold", bigBut},
        {"lacksSpace", bigBut},
        {"changeGold", bigBut},
        {"noStore", threeLines},
        {"purchasesDisabled", threeLines},
        {"platinumPurchased", threeLines},
        {"errorOccurred", threeLines},
        {"purchaseCancelled", threeLines},
        {"unknownError", threeLines},
        {"loadItems", timerDefault},
        {"completingPurchase", timerDefault},
        {"starterPackPopup", starterPack},
        {"buyOnePlatinum1", buyOnePlatinum},
        {"revivalPopup1", spendPlatinum},
        {"dungeonContinue1", tutorialShort, 45},
        {"backpackContinue2", tutorialShort, 45, 220},
        {"backpackContinue3", tutorialShort, 45, 220},
        {"fusionNoItems2", tutorialShort, {}, 200},
        {"staminaReminder1", tutorial, 45},
        {"specialDungeonSuggestion1", tutorialTall, 45},
        {"deathBasics1", tutorialTall, 45},
        {"blindBasics1", tutorialTall, 45},
        {"poisonBasics1", tutorialTall, 45},
        {"damageBasics1", tutorialTall, 45},
        {"bombBasics1", tutorialTall, 50},
        {"slowBasics1", tutorialTall, 50},
    };
    for (const auto& [stem, style, titleSize, width] : notices) {
        const auto notice = buildPopupNotice(
            ui(), canvas(),
            {.popupToBuild = stem, .style = style, .titleSize = titleSize, .width = width, .accept = AcceptKind::word});
        // A misspelt stem would have no lines to measure and so could pass the checks below; this
        // stops the test and names it.
        ASSERT_TRUE(notice->textLine1) << stem;
        // The lowest point used so far. It starts at the window's top, so the first line must also
        // lie inside the window.
        double bottom = notice->background->contentBounds().top;
        for (const Ref<Label>& line : {notice->textLine1, notice->textLine2, notice->textLine3}) {
            if (line) {
                // Measured by the drawn letters and not by the text box, and in content
                // coordinates, so that it compares with the bounds of the window and the button.
                const Box ink = line->textObject->toContent()(line->textObject->inkBounds());
                EXPECT_GE(ink.top, bottom) << stem;
                bottom = ink.bottom;
            }
        }
        // The badge of a wait stands where its button would; the box of the line above reaches 3 units into the
        // badge's window, though its letters, drawn smaller than the box, stay clear of it.
        EXPECT_LE(bottom, notice->buttonGroup->contentBounds().top + (style == timerDefault ? 3 : 0)) << stem;
    }
}

TEST_F(PopupTest, LinesStandWhereTheirStyleSaysWhateverTheyHold) {
    // One word without spaces, too wide for any of the windows, so the text has to break inside
    // it.
    const std::string longText(200, 'w');
    const auto fill = [&](PopupLayout& layout) {
        layout.line1.text = layout.line2.text = layout.line3.text = longText;
    };
    // The box of a line is as tall as the window and centred on the line's point, so the text starts at its top.
    const auto top = [](const Ref<Label>& line) {
        return line->textObject->toContent()(line->textObject->inkBounds()).top;
    };
    using Row = std::tuple<PopupStyle, double, double, double, double>;
    for (const auto& [style, windowHeight, y1, y2, y3] :
         {Row{PopupStyle::tutorial, 260, -40, 30, 60}, Row{PopupStyle::tutorialTall, 290, -40, 30, 60},
          Row{PopupStyle::bigBut, 270, 45, 113 + 2, 155}}) {
        const auto notice =
            buildPopupNotice(ui(), canvas(), {.popupToBuild = "lacksGold", .style = style, .adjust = fill});
        const double origin = notice->y;
        int line = 0;
        for (const auto& [label, y] :
             {std::pair{notice->textLine1, y1}, {notice->textLine2, y2}, {notice->textLine3, y3}}) {
            SCOPED_TRACE(++line);
            EXPECT_NEAR(top(label) - origin, y - windowHeight / 2, 1e-9);
            // Proves that the text wrapped into a tall block, which would have moved the top if
            // the block were centred on its point.
            EXPECT_GT(label->textObject->lineCount(), 3u);
        }
        EXPECT_EQ(notice->textLine2->textObject->style().fontSize, style == PopupStyle::bigBut ? 35 : 28);
        EXPECT_EQ(notice->textLine3->textObject->style().fontSize, style == PopupStyle::bigBut ? 30 : 28);
    }
}

TEST_F(PopupTest, APlatinumButtonShowsThePriceOrTheTextThatTheStyleGivesIt) {
    const auto label = [&](PopupStyle style) {
        return buildPopupNotice(
                   ui(), canvas(),
                   {.popupToBuild = "x", .style = style, .accept = AcceptKind::platinum, .amount = 3, .text = "buy"})
            ->buttonGroup->text->text();
    };
    // The same amount and text go to each style: one shows the amount, one the text in capitals,
    // one a fixed OK and one nothing.
    EXPECT_EQ(label(PopupStyle::spendPlatinum), "3");
    EXPECT_EQ(label(PopupStyle::tutorial), "BUY");
    EXPECT_EQ(label(PopupStyle::bigBut), "OK");
    EXPECT_EQ(label(PopupStyle::threeLines), "");
}

TEST_F(PopupTest, AFrameFitsItsTrimsAndCrestToItsShorterSide) {
    const Vec2 trim = ui().art.size({"menus", "popUpCorner"});
    // The same frame lying and standing. The shorter side is 120 both times, so the crest must
    // measure 0.95 * 120 = 114 across it.
    for (const Vec2 size : {Vec2{300, 120}, Vec2{120, 300}}) {
        const Ref<FramedWindow> frame = buildPopUp(ui(), canvas(), {.size = size});
        const bool tall = size.x < size.y;
        const double shorter = tall ? size.x : size.y;
        const Box crest = frame->crestLogo->boundsInParent();
        EXPECT_NEAR(tall ? crest.width() : crest.height(), 0.95 * shorter, 1e-9);

        // Each trim fills its own corner, 2 units in from both edges.
        const double margin = 2 - 1e-6;
        const Box inside{-size.x / 2 + margin, -size.y / 2 + margin, size.x / 2 - margin, size.y / 2 - margin};
        std::set<std::pair<bool, bool>> quarters;
        for (const Ref<Image>& corner : frame->popUpCornerTrims) {
            // Two trims, each with 2 units added before scaling, share the shorter side: the scale
            // is 60 / (trim side + 2).
            EXPECT_NEAR(corner->xScale, shorter / (2 * ((tall ? trim.x : trim.y) + 2)), 1e-9);
            const Box bounds = corner->boundsInParent();
            EXPECT_TRUE(inside.contains(bounds.topLeft()) && inside.contains({bounds.right, bounds.bottom}));
            // A trim may belong to either side, so the nearer edge counts. The tolerance is wider
            // than the millionth taken off the margin above.
            EXPECT_LT(std::min(std::abs(bounds.left - inside.left), std::abs(bounds.right - inside.right)), 1e-5);
            EXPECT_LT(std::min(std::abs(bounds.top - inside.top), std::abs(bounds.bottom - inside.bottom)), 1e-5);
            // Keyed by the side of the centre on which the trim lies. Two trims in one corner
            // would collapse into one entry and leave fewer than four.
            quarters.emplace(bounds.centre().x > 0, bounds.centre().y > 0);
        }
        EXPECT_EQ(quarters.size(), 4u);
    }
}

TEST_F(PopupTest, TheArrowBobsAlongItsOwnAxis) {
    const Ref<Group> arrow = buildTutorialArrow(ui(), canvas(), {.position = {100, 100}, .rotation = 90});
    const Node& picture = *arrow->children().front();
    // Turned by 90 degrees, the arrow moves along x: 20 units out after 500 ms, back after 1 s and
    // out again after 1.5 s, with y unchanged.
    for (const double x : {120, 100, 120}) {
        wait(500ms);
        EXPECT_NEAR(picture.localToContent().x, x, 0.1);
        EXPECT_NEAR(picture.localToContent().y, 100, 0.1);
    }
}

}  // namespace
}  // namespace kit
