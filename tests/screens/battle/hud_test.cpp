/*
 * Moves the red raider's health and stamina by their targets and reads the shapes on the portrait
 * card once the bars have had time to follow. The bars show what is missing, so their vertical
 * scale is 1 at no health and 0.5 at half.
 */
#include <algorithm>

#include "kit/colors.h"
#include "screens/battle/battle_screen_test.h"

namespace battle {
namespace {

class HudTest : public BattleScreenTest {
protected:
    HudTest() { beginAsVeteran(); }

    model::RaiderStats& red() { return state().battleStats.raiders[Raider::red]; }
    const RaiderCard& redCard() { return scene().views().hud->portrait(Raider::red).card(); }
};

TEST_F(HudTest, AFallenRaiderKeepsItsMissingBarsInSightInGreyUntilItIsBack) {
    fight({wave({"wasp"})});
    // Stamina goes down first, with two seconds to settle, so that the fall finds a half-missing
    // bar to keep.
    red().stamina.target = red().stamina.max / 2;
    wait(2s);
    red().health.target = 0;
    wait(1s);
    const RaiderCard& card = redCard();
    EXPECT_FALSE(card.healthBase->isVisible);
    EXPECT_FALSE(card.staminaBase->isVisible);
    EXPECT_TRUE(card.health->isVisible);
    EXPECT_DOUBLE_EQ(card.health->yScale, 1);
    // A fallen raider's stamina stands still where it was.
    EXPECT_TRUE(card.stamina->isVisible);
    EXPECT_NEAR(card.stamina->yScale, 0.5, 0.05);
    for (const engine::Shape* part :
         std::initializer_list<const engine::Shape*>{&*card.health, &*card.stamina, &*card.portrait}) {
        EXPECT_EQ(part->fill, Color::grey(0.5));
    }
    EXPECT_DOUBLE_EQ(card.portrait->alpha, 0.5);

    red().health.target = red().health.max;
    wait(1s);
    EXPECT_TRUE(card.healthBase->isVisible);
    EXPECT_TRUE(card.staminaBase->isVisible);
    EXPECT_FALSE(card.health->isVisible);
    EXPECT_EQ(card.health->fill, kit::colors::characterBaseHealth);
    EXPECT_EQ(card.stamina->fill, kit::colors::characterBaseStaminaRed);
    EXPECT_EQ(card.portrait->filter.kind, Filter::Kind::none);
    EXPECT_DOUBLE_EQ(card.portrait->alpha, 1);
}

TEST_F(HudTest, AStrikeOnFullHealthGrowsTheMissingBarFromNothing) {
    fight({wave({"wasp"})});
    red().health.target = red().health.max / 2;
    wait(1s);
    // Healed to the full, and struck again while the bar is still on its way out.
    red().health.target = red().health.max;
    wait(40ms);
    // Guards the premise: the bar must still stand above 0.3 of its former 0.5 when the second
    // strike lands.
    ASSERT_GT(redCard().health->yScale, 0.3);
    red().health.target = red().health.max / 2;
    double least = 1;
    // Samples 10 ms apart follow the bar for 200 ms. A least value of 0.01 shows that it starts
    // over from the bottom instead of growing on from where it was.
    for (int sample = 0; sample < 20; ++sample) {
        wait(10ms);
        least = std::min(least, redCard().health->yScale);
    }
    EXPECT_DOUBLE_EQ(least, 0.01);
    EXPECT_DOUBLE_EQ(redCard().health->yScale, 0.5);
}

}  // namespace
}  // namespace battle
