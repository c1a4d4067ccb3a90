// Effects last as long as they say and leave nothing behind; the shake; the item card, and that all gear fits it.
#include "kit/effects.h"

#include <set>

#include "kit/images.h"
#include "kit/item_card.h"
#include "kit/shake.h"
#include "kit_test.h"
#include "model/catalogue/catalogues.h"
#include "model/tuning.h"

namespace kit {
namespace {

using EffectsTest = KitTest;

TEST_F(EffectsTest, ParticlesAreGoneWhenTheirTimeIsUp) {
    // Each effect returns how long it will run, and that is compared with the length listed here
    // before the clock confirms it.
    const std::pair<std::function<Millis(Group&)>, Time> effects[]{
        {[&](Group& group) { return particleCollapse(ui(), group); }, 275ms},
        {[&](Group& group) { return particleSpark(ui(), group, {}); }, 2600ms},
        {[&](Group& group) { return particleSmokePlume(ui(), group); }, 1210ms},
        {[&](Group& group) { return particleSmokeColumn(ui(), group); }, 3030ms},
        {[&](Group& group) { return particleFlash(ui(), group); }, 200ms},
    };
    for (const auto& [start, length] : effects) {
        Group& group = canvas();
        EXPECT_NEAR(start(group).count(), length.count(), 1e-6);
        // The checks stand 70 ms before and 70 ms after the end, so that a frame more or less does
        // not matter.
        wait(length - 70ms);
        EXPECT_FALSE(group.children().empty());
        wait(140ms);
        EXPECT_TRUE(group.children().empty());
        // No timer may outlive the particles, or it would act on a group that the effect has
        // finished with.
        EXPECT_EQ(ui().scheduler.pendingCount(), 0u);
    }
}

TEST_F(EffectsTest, ACollapseComesToRestOnAFlatStripAndAPlumeStandsAtTwiceItsPosition) {
    Group& group = canvas();
    particleCollapse(ui(), group, {.positionXY = {10, 10}});
    // Near the end of the 275 ms, when many particles lie still but none has been removed.
    wait(240ms);
    int landed = 0;
    for (const Ref<Node>& particle : group.children().front()->asGroup()->children()) {
        // A scale of 0.2 marks a particle that has landed; others are still on their way and are
        // skipped. The count below keeps the loop from passing with nothing checked.
        if (particle->xScale == 0.2) {
            ++landed;
            EXPECT_EQ(particle->y, 0);
            EXPECT_LE(std::abs(particle->x), 50);
            EXPECT_EQ(particle->alpha, 0.5);
        }
    }
    EXPECT_GT(landed, 30);
    EXPECT_EQ(group.children().front()->position(), Vec2(10, 10));

    Group& smoke = canvas();
    particleSmokePlume(ui(), smoke, {.positionXY = {0, -20}});
    for (const Ref<Node>& puff : smoke.children().front()->asGroup()->children()) {
        const Vec2 place = puff->localToContent();
        EXPECT_LE(std::abs(place.x), 75);
        // The offset of -20 counts twice, which puts the plume at -40; single puffs may stand from
        // 4 above to 10 below that.
        EXPECT_GE(place.y, -40 - 4);
        EXPECT_LE(place.y, -40 + 10);
    }
}

TEST_F(EffectsTest, AShortSparkTrailHasOneParticlePartOfTheWayAlong) {
    Group& group = canvas();
    // No end particles and a spawn field without size leave a single trail particle with no random
    // spread, so its place can be checked exactly.
    particleSpark(ui(), group,
                  {.positionEndXY = {33, 0},
                   .positionTransitionTime = 33ms,
                   .numberOfEndParticles = 0,
                   .spawnFieldWidthHeight = {}});
    const auto& sparks = group.children().front()->asGroup()->children();
    ASSERT_EQ(sparks.size(), 1u);
    EXPECT_NEAR(sparks.front()->x, 20, 1e-9);
}

TEST_F(EffectsTest, AShimmerStartsPartOfTheWayOutAllRound) {
    const Ref<Group> group = canvas();
    std::vector<Ref<Node>> particles;
    for (int count = 0; count < 4; ++count) {
        particles.push_back(group->add<engine::Circle>(1));
    }
    // No variation, and half of the distance of 100, put every particle 50 units out at the start.
    // At most 45 degrees off its direction, it is still 50 * 0.707 = 35.4 units along it, hence
    // the limit of 35.
    particleBurst(ui(), *group, {.distanceOffset = 100, .distanceVariation = 0, .distanceToTravel = 0.5});

    // Within 45 degrees of down, left, up and right.
    EXPECT_GT(particles[0]->y, 35);
    EXPECT_LT(particles[1]->x, -35);
    EXPECT_LT(particles[2]->y, -35);
    EXPECT_GT(particles[3]->x, 35);
    wait(450ms);
    // The burst removes the whole group at its end, and the Ref turns empty with it.
    EXPECT_FALSE(group);
}

TEST_F(EffectsTest, EveryCoinSoundsAndTheLastOneCompletes) {
    skipTitle();
    // One and eight coins take 300 ms apiece, but nine are done in 1900 ms, sooner than eight: the
    // cases stand on both sides of that change.
    for (const auto& [count, length] : {std::pair(1, 300ms), {8, 2400ms}, {9, 1900ms}}) {
        Group& group = canvas();
        // The count of sounds runs on through all three cases, so each one measures its own
        // increase.
        const int soundsBefore = timesPlayed("coin_01");
        int completions = 0;
        const Ref<Node> icon = buildImageObject(ui(), group, imageOf(model::LootDrop::platinum));
        EXPECT_EQ(
            spawnCurrencyReduction(ui(), group, {.count = count, .icon = icon, .onComplete = [&] { ++completions; }}),
            length);
        wait(length - 70ms);
        EXPECT_EQ(completions, 0);
        wait(140ms);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(timesPlayed("coin_01") - soundsBefore, count);
    }
}

TEST_F(EffectsTest, AShakeRestsThenSwingsTenTimesAndEndsLevel) {
    skipTitle();
    Group& chest = canvas();
    Shake shake = shakeObject(ui(), chest);
    const auto frames = [&](int count) {
        for (int frame = 0; frame < count; ++frame) {
            driver().frame();
        }
    };

    // Checks by frame number: still level at 64, one way by 68, the other way by 72, and level
    // again at 112.
    frames(64);
    EXPECT_EQ(chest.rotation, 0);
    frames(4);
    EXPECT_LT(chest.rotation, 0);
    frames(4);
    EXPECT_GT(chest.rotation, 0);
    frames(40);
    EXPECT_EQ(chest.rotation, 0);
    // Five sounds for ten swings, so one to a pair.
    EXPECT_EQ(timesPlayed("shakeBag"), 5);

    // The shake repeats: 55 frames on, it is in the middle of its next swings, and stopping there
    // must level the chest instead of leaving it tilted.
    frames(55);
    EXPECT_NE(chest.rotation, 0);
    shake.stop();
    frames(10);
    EXPECT_EQ(chest.rotation, 0);
}

TEST_F(EffectsTest, TheStripShowsEachEndingOfAPattern) {
    // Codes, tiles, and the x of the closing symbol if there is one. A negative code at the end
    // adds no tile: after -2 there is no symbol, after -1 there is one. Twelve hits are cut to
    // nine tiles.
    const std::tuple<std::vector<int>, std::size_t, std::optional<double>> cases[]{
        {{0, 0, 1, -2}, 3, std::nullopt},
        {{1, 0}, 2, 19},
        {{1, 1, -1}, 2, 28},
        {std::vector(12, 1), 9, std::nullopt},
    };
    // One strip shows all the cases in turn, so the child counts also prove that show() clears
    // what the last pattern left.
    const Ref<HitPatternStrip> strip = canvas().add<HitPatternStrip>(ui());
    for (const auto& [codes, tiles, symbolX] : cases) {
        strip->show(*model::hitPatternFromCodes(codes), model::Raider::red);
        EXPECT_EQ(strip->hitPatternTiles.size(), tiles);
        // One child is there for every pattern, besides the tiles and the symbol.
        EXPECT_EQ(strip->children().size(), 1 + tiles + (symbolX ? 1 : 0));
        if (symbolX) {
            EXPECT_EQ(strip->hitPatternResolveIcon->x, *symbolX);
        }
    }
}

TEST_F(EffectsTest, ACardListsOnlyTheStatsThatAnItemHas) {
    Group& group = canvas();
    // The group stands at the centre of the content, so the row positions below are offsets from
    // that centre.
    group.setPosition(contentCentre);
    buildDescriptor(ui(), group, {.type = model::GearType::armor, .gearLevel = 12, .strength = 4});

    // The item has no defence value, so that row must be missing altogether rather than show a
    // zero.
    EXPECT_FALSE(hasText("Defense Rating:"));
    ASSERT_TRUE(hasText("Offensive Bonus:"));
    EXPECT_NEAR(findText("Offensive Bonus:")->top, contentCentre.y + 8, 0.5);
    EXPECT_NEAR(findText("Gear Level:")->top, contentCentre.y + 61, 0.5);
}

TEST_F(EffectsTest, ACardWrapsItsDescriptionAtTwentyTwoCharactersAndShrinksNothing) {
    const model::InventoryItem item{
        .string = {"A Title Longer Than The Caption Box", "one two three four five six seven eight nine ten"},
        .type = model::GearType::item};
    const Ref<Group> card = buildDescriptor(ui(), canvas(), item);
    const ItemCard& itemCard = *card.as<ItemCard>();
    EXPECT_EQ(itemCard.titleText->textObject->style().fontSize, 24);
    const engine::Text& description = *itemCard.descriptionText->textObject;
    // "one two three four" has 18 characters and " five" would make it 23, one too many. The
    // second line has 20 and would reach 25 with " nine".
    EXPECT_EQ(description.text(), "one two three four\nfive six seven eight\nnine ten");
    EXPECT_EQ(description.style().fontSize, 24);
    // Three lines of 24 each.
    EXPECT_EQ(description.height, 72);
}

/// Two lines of description stand above the first stat row, and a name within the caption box.
TEST_F(EffectsTest, EveryPieceOfGearFitsItsCard) {
    std::set<std::pair<std::string, std::string>> seen;
    for (const model::GearCategory category : model::allOf<model::GearCategory>) {
        for (int level = 1; level <= 100; ++level) {
            const model::InventoryItem item = ui().catalogues.gear.getInventoryItem(level, category, ui().tuning);
            // Many levels give the same title and description. A pair that has been seen is
            // skipped, so each distinct text is laid out once.
            if (!seen.emplace(item.string.title, item.string.description).second) {
                continue;
            }
            const Ref<Group> card = buildDescriptor(ui(), canvas(), item);
            const ItemCard& itemCard = *card.as<ItemCard>();
            EXPECT_LE(itemCard.descriptionText->textObject->lineCount(), 2u) << item.string.description;
            EXPECT_LE(itemCard.titleText->boundsInParent().right, itemCard.captionBox->boundsInParent().right)
                << item.string.title;
            // Cards are taken away as they are checked, or they would pile up on the canvas.
            card.remove();
        }
    }
    // Guards the loop itself: with few distinct items the checks above would prove little.
    EXPECT_GT(seen.size(), 100u);
}

}  // namespace
}  // namespace kit
