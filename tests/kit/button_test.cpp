// Press buttons, and the panels and texts that they are made of.
#include "kit/images.h"
#include "kit/label.h"
#include "kit/press_button.h"
#include "kit_test.h"

namespace kit {
namespace {

using engine::TouchPhase;

// A button of 80 by 40 units around `centre`, with `outside` 200 units to its right, and a counter
// of how often it fired. Tests call build() before they use the button or the two looks.
class ButtonTest : public KitTest {
protected:
    static constexpr Vec2 centre{100, 100};
    static constexpr Vec2 outside{300, 100};

    void build(ButtonOptions button = {}) {
        visual = canvas().addGroup(centre);
        visual->add<engine::Rect>(Vec2{80, 40});
        lit = visual->add<engine::Rect>(Vec2{80, 40});
        // The action and the lit face are set here over whatever the caller passed; the other
        // options go through as given.
        button.action = [this] { ++fired; };
        button.on = lit;
        area = makeButton(ui(), *visual, button);
    }

    bool looksPressed() const { return lit->isVisible && visual->xScale == 1.05; }
    bool looksAtRest() const { return !lit->isVisible && visual->xScale == 1; }

    Ref<Group> visual;
    Ref<Node> lit;
    Ref<PressButton> area;
    int fired = 0;
};

TEST_F(ButtonTest, FiresWhereverItsTouchEndsAndThenOnlyOnceEnabledAgain) {
    build();
    // A touch that begins elsewhere and slides onto the button does not press it.
    driver().drag(outside, centre, 100ms);
    EXPECT_EQ(fired, 0);

    engine().touch(TouchPhase::began, centre);
    EXPECT_TRUE(looksPressed());
    engine().touch(TouchPhase::moved, outside);
    EXPECT_TRUE(looksAtRest());
    engine().touch(TouchPhase::ended, outside);
    // The touch that ended outside has fired already, and a button that fired stays off until
    // setEnabled(true), so this tap leaves the count at 1.
    tap(centre);
    EXPECT_EQ(fired, 1);

    area->setEnabled(true);
    tap(centre);
    EXPECT_EQ(fired, 2);
}

TEST_F(ButtonTest, DisablingItUnderTheFingerLetsItGo) {
    build();
    engine().touch(TouchPhase::began, centre);
    // Disabling drops the held touch at once: the look goes back before the finger lifts, and the
    // lift then fires nothing.
    area->setEnabled(false);
    EXPECT_TRUE(looksAtRest());
    engine().touch(TouchPhase::ended, centre);
    EXPECT_EQ(fired, 0);
}

TEST_F(ButtonTest, AListTakesTheTouchBeyondTheFingerPrecision) {
    const auto list =
        canvas().add<engine::ScrollView>(engine::ScrollViewOptions{.size = {400, 400}, .scrollHeight = 900});
    build({.scrollView = list});

    driver().drag(centre, centre - Vec2{0, 60}, 200ms);
    // 11 units sideways are enough to lose the press, although the list scrolls up and down.
    driver().drag(centre, centre + Vec2{11, 0}, 100ms);
    EXPECT_EQ(fired, 0);
    EXPECT_GT(list->offset(), 0);
    EXPECT_TRUE(looksAtRest());

    // 10 units on both axes still fire, though the way is about 14 units long: the limit holds for
    // each axis, not for the distance.
    driver().drag(centre, centre + Vec2{10, 10}, 100ms);
    EXPECT_EQ(fired, 1);
}

TEST_F(ButtonTest, AnotherTargetTakesATouchThatSlidesOff) {
    std::vector<TouchPhase> phases;
    // One unit in size and at the canvas origin, far from the finger's path, so its events can
    // come just from the button handing the touch over. The layer sees a full touch, starting with
    // `began`, although the finger was already down.
    const Ref<Node> layer = canvas().add<engine::Rect>(Vec2{1, 1});
    layer->onTouch = [&](const engine::TouchEvent& event) {
        phases.push_back(event.phase);
        return true;
    };
    build({.altTarget = layer});

    driver().drag(centre, outside, 200ms);
    EXPECT_EQ(fired, 0);
    ASSERT_FALSE(phases.empty());
    EXPECT_EQ(phases.front(), TouchPhase::began);
    EXPECT_EQ(phases.back(), TouchPhase::ended);
}

TEST_F(ButtonTest, ANineSliceHasExactlyItsSizeOrIsRefused) {
    engine::Sheet sheet{.picture = "panel.png", .size = {32, 32}};
    // The fractions cut the 32 pixels into 13, 6 and 13 across and 16, 8 and 8 down. The last
    // frame therefore starts at 13 + 6 = 19 and 16 + 8 = 24.
    sheet.frames = nineSliceFrameSetup({{0, 0, 32, 32}, 0.40625, 0.1875, 0.5, 0.25});
    EXPECT_EQ(sheet.frames.back(), Box(19, 24, 32, 32));

    const auto panel = newNineSliceImage(ui(), canvas(), sheet, {.size = {100, 60}, .anchor = {0, 0}});
    EXPECT_EQ(panel->contentBounds(), Box(0, 0, 100, 60));
    // The corners keep their size and the middle takes the rest: 13 to 100 - 13 = 87 across, 16 to
    // 60 - 8 = 52 down.
    EXPECT_EQ(panel->parts[4]->contentBounds(), Box(13, 16, 87, 52));

    // Two corners of 13 use up a width of 26 and leave nothing for the middle, so the result is
    // empty and the log says why.
    EXPECT_FALSE(newNineSliceImage(ui(), canvas(), sheet, {.size = {26, 60}}));
    EXPECT_TRUE(logged("Image Width is too small = 26"));
}

TEST_F(ButtonTest, TilesFillOrOverhangTheirArea) {
    // 384 is about 2.2 tiles. Two tiles come to 350 and have to be brought up to 384 for an exact
    // fit; without it a third one is laid and the row ends at 3 * 175 = 525.
    TiledImageSpec spec{.area = {0, 0, 384, 175}, .tileSize = {175, 175}};
    const Ref<Group> exact = newTiledImage(canvas(), {}, spec);
    EXPECT_EQ(exact->children().size(), 2u);
    EXPECT_NEAR(exact->contentBounds().right, 384, 1e-9);

    spec.exactSize = false;
    EXPECT_EQ(newTiledImage(canvas(), {}, spec)->contentBounds().right, 525);
}

TEST_F(ButtonTest, AllLayersOfATextChangeTogetherAndStandHigherOnAndroid) {
    options.game.os = platform::SystemOs::android;
    const Ref<Label> label =
        textWithEffects(ui(), canvas(), {.text = "old", .position = centre, .hasDoubleShadow = true});
    label->setText("new");

    // The word, its outline and two shadows.
    ASSERT_EQ(label->children().size(), 4u);
    for (const Ref<Node>& layer : label->children()) {
        EXPECT_EQ(layer.as<engine::Text>()->text(), "new");
    }
    // The driver reports the label once, not once for each layer.
    EXPECT_EQ(driver().texts().size(), 1u);
    EXPECT_EQ(label->textObject->localToContent(), centre - Vec2(0, 3));
    // A text in the system face gets neither shadow nor outline.
    EXPECT_EQ(textWithEffects(ui(), canvas(), {.face = engine::Face::system})->children().size(), 1u);
}

TEST_F(ButtonTest, OnlyAnOutlineAskedForOutrightDrawsTheShadowInTheOutlineFace) {
    using engine::Face;
    // Left unset, the outline is drawn but the shadow keeps the plain face; just an explicit true
    // changes the shadow as well.
    const std::tuple<std::optional<bool>, bool, Face> cases[]{
        {std::nullopt, true, Face::game},
        {true, true, Face::gameOutline},
        {false, false, Face::game},
    };
    for (const auto& [hasOutline, outlined, shadowFace] : cases) {
        const Ref<Label> label = textWithEffects(ui(), canvas(), {.text = "word", .hasOutline = hasOutline});
        EXPECT_EQ(bool(label->textOutlineObject), outlined);
        ASSERT_TRUE(label->textShadowObject);
        EXPECT_EQ(label->textShadowObject->style().face, shadowFace);
        // The shadow's offset grows with the font: 0.07 * 24 = 1.68 units at the default size.
        EXPECT_EQ(label->textShadowObject->position(), Vec2(0.07, 0.07) * 24);
    }
}

}  // namespace
}  // namespace kit
