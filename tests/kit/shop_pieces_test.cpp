// The element icon writes its value by its text style; the chest glow and the twinkle flight keep their times and
// leave nothing behind.
#include "kit/element_icon.h"
#include "kit/images.h"
#include "kit/reveal_glow.h"
#include "kit/twinkle_flight.h"
#include "kit_test.h"

namespace kit {
namespace {

using ShopPiecesTest = KitTest;

// The pieces are built in a group of their own, and the tests read back the group's children and
// the text's size and place. The icon test compares a table of values with a common starting size
// and position. The two effects are timed instead: waits stop 40 ms before and 40 ms after the
// moment at which something should happen. At the end the group must have lost what the effect
// added, and the scheduler must hold no timer.
TEST_F(ShopPiecesTest, AnIconsValueIsSizedAndPlacedByItsTextStyle) {
    // The last two members are the expected results, to be read against the size of 30 and the x
    // of 10 in the spec below.
    struct Case {
        IconTextStyle style;
        std::string value;
        double fontSize;
        double x;
    };
    const Case cases[]{
        // A price in the store's money shrinks as it grows longer; a single character keeps the size its icon record
        // gives.
        {IconTextStyle::dollars, "$", 30, 10},
        {IconTextStyle::dollars, "$0.99", 28, 10},
        {IconTextStyle::dollars, "$19.99", 24, 10},
        {IconTextStyle::dollars, "US$4.99", 20, 10},
        {IconTextStyle::dollars, "US$19.99", 16, 10},
        {IconTextStyle::dollars, "US$199.99", 14, 10},
        {IconTextStyle::dollars, "1.999,99 E", 13, 10},
        {IconTextStyle::dollars, "19.999,99 E", 12, 10},
        {IconTextStyle::dollars, "199.999,99 E", 11, 10},
        {IconTextStyle::dollars, "1.999.999,99 E", 11, 10},
        // A price in gold or platinum moves left once it has two digits.
        {IconTextStyle::currency, "9", 30, 10},
        {IconTextStyle::currency, "10", 30, 6},
        // A plain value moves left the longer it is.
        {IconTextStyle::plain, "1", 30, 10},
        {IconTextStyle::plain, "10", 30, 7},
        {IconTextStyle::plain, "100", 30, 2},
        {IconTextStyle::plain, "1000", 30, -1},
        {IconTextStyle::plain, "10000", 30, -6},
        {IconTextStyle::plain, "100000", 30, -6},
        {IconTextStyle::small, "+100", 30, 10},
    };
    // Each call of canvas() adds another group, so the result is kept. The local name hides the
    // method, hence the this.
    Group& canvas = this->canvas();
    for (const Case& each : cases) {
        // Same start for each case: the plain value "100" moves from 10 to 2 and keeps its size,
        // while "$19.99" keeps its place and shrinks from 30 to 24.
        const ElementIconSpec spec{.icon = imageOf(model::LootDrop::gold),
                                   .textStyle = each.style,
                                   .textPositionXY = Vec2{10, 18},
                                   .textFontSize = 30};
        const Ref<ElementIcon> icon = buildElementIcon(ui(), canvas, spec, SlotStyle::price, each.value);
        // The checks below read through this reference, so a missing text has to stop the test
        // here.
        ASSERT_TRUE(icon->iconText) << each.value;
        EXPECT_EQ(icon->iconText->textObject->style().fontSize, each.fontSize) << each.value;
        EXPECT_EQ(icon->iconText->x, each.x) << each.value;
    }

    // The value "5" is given but no position, so the text is left out while the price slot keeps
    // its background.
    const Ref<ElementIcon> bare =
        buildElementIcon(ui(), canvas, {.icon = imageOf(model::LootDrop::gold)}, SlotStyle::price, "5");
    EXPECT_FALSE(bare->iconText) << "without a place there is no text";
    EXPECT_TRUE(bare->iconBackgroundObject);
    EXPECT_FALSE(buildElementIcon(ui(), canvas, {.icon = imageOf(model::LootDrop::gold)}, SlotStyle::none)
                     ->iconBackgroundObject);
}

TEST_F(ShopPiecesTest, AGlowSwapsItsRootUnderTheFlashAndThenGoesAway) {
    Group& canvas = this->canvas();
    const Ref<Image> chest = buildImageObject(ui(), canvas, {"global", "chests", 2});
    int reveals = 0;
    revealGlow(ui(), canvas,
               {.emissionPointXY = {100, 100}, .rootObject = chest, .delay = 200ms, .glowScale = 2.5, .onReveal = [&] {
                    ++reveals;
                }});
    // The chest was added first, so finding it last, in front, shows that the light went in behind
    // it.
    EXPECT_EQ(canvas.children().back().get(), chest.get()) << "the root glows in front of the light";

    // The reveal is due 2050 ms after the delay, at 2250 ms. This stops at 2210 ms, and the next
    // wait at 2290 ms.
    wait(200ms + 2050ms - 40ms);
    EXPECT_EQ(reveals, 0);
    EXPECT_LT(chest->alpha, 1) << "the root fades in the flash";
    wait(80ms);
    EXPECT_EQ(reveals, 1);
    // The chest and the light.
    EXPECT_EQ(canvas.children().size(), 2u) << "the light is still up";

    // The time so far is 2290 ms, so this wait ends at 2600 ms, which is 2400 ms after the delay.
    // Only the chest may remain.
    wait(200ms + 2400ms - 2290ms);
    EXPECT_EQ(canvas.children().size(), 1u);
    EXPECT_EQ(ui().scheduler.pendingCount(), 0u);
}

TEST_F(ShopPiecesTest, ATwinkleFlightTakesItsTimeWhateverTheDistance) {
    // Distances of 10 and about 576 units: a flight at a fixed speed would fail one of the two.
    for (const Vec2 destination : {Vec2{110, 100}, Vec2{300, 640}}) {
        Group& canvas = this->canvas();
        twinkleFlight(ui(), canvas, {.emissionPointXY = {100, 100}, .destinationPointXY = destination});
        // Cast because the flight time has a unit of its own. The twinkles must still be there 40
        // ms before the end and gone 40 ms after it.
        wait(std::chrono::duration_cast<Time>(twinkleFlightTime) - 40ms);
        EXPECT_FALSE(canvas.children().empty());
        wait(80ms);
        EXPECT_TRUE(canvas.children().empty());
        EXPECT_EQ(ui().scheduler.pendingCount(), 0u);
    }
}

}  // namespace
}  // namespace kit
