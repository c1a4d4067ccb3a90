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

TEST_F(HudTest, TheTilesOfAYellowGroupThatDoNotHitLeaveOneAfterTheOther) {
    fight({wave({"wasp"})});
    state().tileBoard.nextRowColours.assign(model::boardColumns, ColorCode::yellow);
    ASSERT_TRUE(waitUntil([this] { return state().tileBoard.nextRowColours.empty(); }));
    const Group& effects = *scene().views().effects;
    const std::size_t before = effects.children().size();
    tap(scene().geometry().centreOf({1, 1}));
    // Tile 1 hits; tiles 2 to 10 set off 160, 140 ... 0 ms after the tap.
    const std::vector<Ref<engine::Node>> noHits(effects.children().begin() + before, effects.children().end());
    ASSERT_EQ(noHits.size(), 9U);
    wait(90ms);
    for (const std::size_t tile : {2, 3, 4}) {
        EXPECT_EQ(noHits[tile - 2]->xScale, 1) << "tile " << tile;
    }
    for (const std::size_t tile : {6, 7, 8, 9, 10}) {
        EXPECT_LT(noHits[tile - 2]->xScale, 1) << "tile " << tile;
    }
}

}  // namespace
}  // namespace battle
