/*
 * Measures where things are drawn on different screen shapes. The tests search the live scene tree
 * for nodes of a type and compare their boxes with positions worked out from the visible area.
 * Shape and system go into the options before the player begins, so a test that goes through
 * several shapes calls kill() ahead of each beginAt. The leaderboard tests also need their rivals
 * in place before winOnline, since the scores are fetched after the win.
 */
#include <cmath>

#include "engine/widgets/scroll_view.h"
#include "host/video/bitmap.h"
#include "kit/geometry.h"
#include "kit/popup_notice.h"
#include "model/catalogue/catalogues.h"
#include "screens/battle/battle_screen_test.h"
#include "screens/battle/end_banner.h"

namespace battle {
namespace {

using platform::SystemOs;

constexpr host::PixelSize contentShape{384, 680};
constexpr host::PixelSize tallShape{720, 1600};
constexpr host::PixelSize tallestShape{540, 1260};

class LayoutTest : public BattleScreenTest {
protected:
    void beginAt(host::PixelSize shape, SystemOs os = SystemOs::android) {
        options.game.size = shape;
        options.game.os = os;
        beginAsVeteran();
    }

    /// Everything of that kind that the screen holds, front to back in the order of the tree.
    template <typename Kind>
    std::vector<Kind*> allOf() {
        std::vector<Kind*> found;
        // A lambda cannot name itself, so it receives itself as the first argument in order to
        // recurse. A parent is collected before its children.
        const auto collect = [&](const auto& self, engine::Node& node) -> void {
            // The cast also matches derived types, so asking for groups returns every kind of
            // group.
            if (auto* match = dynamic_cast<Kind*>(&node)) {
                found.push_back(match);
            }
            if (engine::Group* group = node.asGroup()) {
                for (const auto& child : group->children()) {
                    self(self, *child);
                }
            }
        };
        collect(collect, engine().stage().root());
        return found;
    }

    std::vector<engine::Image*> imagesNamed(std::string_view name) {
        std::vector<engine::Image*> images = allOf<engine::Image>();
        // The name may stand anywhere in the picture's path, which is how "hitReticle" finds both
        // halves. Hidden images are left out.
        std::erase_if(images, [&](const engine::Image* image) {
            return !image->isVisible || image->picture().find(name) == std::string_view::npos;
        });
        return images;
    }

    const engine::Box& visible() { return engine().stage().visibleArea(); }
    // Turns a height meant for the content area into the same share of the visible area: where
    // that is twice as tall as the content, nh(3) gives 6.
    double nh(double height) { return height * visible().height() / kit::contentSize.y; }
    /// Where the corridor ends above the board, counted from the content area's top.
    double corridorHeight() { return visible().bottom - nh(352) - nh(3) / 2; }

    // Call it once the end text is up. The size check does not stop the method, and front() needs
    // an element.
    EndBanner& banner() {
        const std::vector<EndBanner*> banners = allOf<EndBanner>();
        EXPECT_EQ(banners.size(), 1U);
        return *banners.front();
    }

    // Rival n scores n times the spacing, so Rival 1 has the shortest time. Dungeons count from 1
    // and the list of leaderboards from 0, hence the index one lower.
    void addRivals(int count, bool friends, std::int64_t spacing = 100) {
        const std::string leaderboard =
            device().settings.gameCenterVars.at(std::string(nameOf(options.game.os))).dungeons.at(arena.dungeon - 1);
        for (int number = 1; number <= count; ++number) {
            const std::string name = "Rival " + std::to_string(number);
            device().gameServices.rivals[leaderboard].push_back({{name, name}, spacing * number, friends});
        }
    }

    /// Signed in, with every other level of the arena's dungeon timed.
    void winOnline() {
        ui().gameOnline.init(false);
        wait(2s);
        // The win then supplies the last time that a total for the dungeon needs.
        player().dungeonTimes[arena.type][arena.dungeon] = {{1, 10s}, {2, 10s}, {3, 10s}};
        fight({wave({"wasp"})});
        killMonsters();
        ASSERT_TRUE(waitForText("Dungeon Clear"));
    }
};

TEST_F(LayoutTest, EveryMonstersTurningReticleStaysClearOfTheNamesUnderItsBar) {
    beginAt(contentShape);
    // A colour of its own gives every monster a row of names.
    Waves waves;
    for (const auto& [name, record] : ui().catalogues.monsters.records()) {
        waves.push_back(wave({name + "Red"}));
    }
    fight(waves);
    for (const model::Wave& shown : waves) {
        const std::string& spec = std::get<model::MonsterWave>(shown).specs.front();
        // The reticle marks the chosen monster, so each one is tapped before measuring. Slots
        // count from 1.
        tap(scene().views().wave->monster(1)->contentBounds().centre());
        wait(200ms);

        // The reticle's two halves turn about its centre, so the farthest painted pixel marks what it sweeps.
        const std::vector<engine::Image*> halves = imagesNamed("hitReticle");
        ASSERT_EQ(halves.size(), 2U) << spec;
        const Vec2 centre = (halves[0]->localToContent() + halves[1]->localToContent()) / 2;
        double reach = 0;
        for (const engine::Image* half : halves) {
            // The picture itself is read because the image's box may include transparent margins,
            // which would make the reach too large.
            const std::optional<host::Bitmap> picture = host::loadPng(app().dataDirectory() / half->picture());
            ASSERT_TRUE(picture);
            const engine::Box box = *half->localBounds();
            const engine::Transform toContent = half->toContent();
            for (int y = 0; y < picture->size.height; ++y) {
                for (int x = 0; x < picture->size.width; ++x) {
                    if (picture->at(x, y).a > 0) {
                        // The half pixel aims at the middle of a pixel: in a picture 100 pixels
                        // wide on a box 50 units wide, x = 99 lands 49.75 units from the left.
                        const Vec2 pixel{box.left + box.width() * (x + 0.5) / picture->size.width,
                                         box.top + box.height() * (y + 0.5) / picture->size.height};
                        reach = std::max(reach, kit::distanceBetween(toContent(pixel), centre));
                    }
                }
            }
        }
        // The row ends with its text or with the special attack icons, whichever reaches lower; a
        // monster without icons leaves the text's bottom.
        double namesBottom = findText("Hates Red").value().bottom;
        for (const engine::Image* icon : imagesNamed("specialAttacks")) {
            namesBottom = std::max(namesBottom, icon->contentBounds().bottom);
        }
        // A monster stands up to two units off its place either way, and the reticle with it.
        EXPECT_GE(centre.y - reach - namesBottom, 4) << spec;

        killMonsters();
        // Compares addresses to recognise the last wave, after which no further board comes.
        if (&shown != &waves.back()) {
            // The board may still be running right after the kill, and waitForBoard would then be
            // satisfied by the old wave. Seeing the pause first ties it to the next one.
            ASSERT_TRUE(waitUntil([this] { return isBoardPaused(); }));
            ASSERT_TRUE(waitForBoard());
        }
    }
}

TEST_F(LayoutTest, TheCollapsingBoardDropsEveryTileOutOfSightOnTheTallestShape) {
    beginAt(tallestShape);
    fight({wave({"wasp"})});
    // The higher a row, the farther its tiles fall, but the farther they have to go.
    const auto reachesHigh = [this] {
        return std::ranges::any_of(model::allCells, [this](Cell cell) {
            return cell.row == model::boardRows - 1 && !state().tileGrid[cell].isEmpty();
        });
    };
    // Stops as soon as a tile stands in row boardRows - 1, since swiping on would overflow the
    // board and lose the level.
    for (int swipes = 0; swipes < 20 && !reachesHigh(); ++swipes) {
        swipe();
        wait(700ms);
    }
    ASSERT_TRUE(reachesHigh());
    killMonsters();
    ASSERT_TRUE(waitForText("Dungeon Clear"));
    // Gives the tiles time to finish falling before their places are read.
    wait(5s);

    std::vector<engine::Group*> masked = allOf<engine::Group>();
    std::erase_if(masked, [](const engine::Group* group) { return !group->mask; });
    ASSERT_EQ(masked.size(), 1U);
    const engine::Group& tiles = *masked.front();
    // The lowest row of the mask's picture that lets anything through.
    const engine::Mask& mask = *tiles.mask;
    const std::optional<host::Bitmap> window = host::loadPng(app().dataDirectory() / mask.picture);
    ASSERT_TRUE(window);
    // Picture rows run downwards, so the last one with any red in it is the lowest that is open.
    int lowestOpen = 0;
    for (int y = 0; y < window->size.height; ++y) {
        for (int x = 0; x < window->size.width; ++x) {
            if (window->at(x, y).r > 0) {
                lowestOpen = y;
            }
        }
    }
    // The extra 1 takes the lower edge of that row: with 200 rows and row 149 the last open one,
    // the fraction is 150 / 200 = 0.75. The mask's transform takes it into the group, and the
    // group's into content units.
    const double windowBottom =
        tiles.toContent()(mask.toObject()(Vec2{0.5, (lowestOpen + 1.0) / window->size.height})).y;
    // Without tiles the loop below would pass without having checked anything.
    ASSERT_FALSE(tiles.children().empty());
    for (const auto& tile : tiles.children()) {
        EXPECT_GE(tile->contentBounds().top, windowBottom);
    }
}

TEST_F(LayoutTest, TheSpeedLabelRisesFromBelowTheContentAreaOnATallScreenToo) {
    beginAt(tallShape);
    fight({wave({"wolf"})});
    swipe();
    ASSERT_TRUE(waitForText("FASTER"));
    for (int frame = 0; frame < 20 && findText("FASTER"); ++frame) {
        // It rises 50 units from 20 below the content area's bottom.
        const double y = findText("FASTER")->centre().y;
        // The centre travels from 20 below the bottom edge to 30 above it, so these bounds leave
        // 10 units to spare at the top and 5 at the bottom.
        EXPECT_GT(y, kit::contentSize.y - 40);
        EXPECT_LT(y, kit::contentSize.y + 25);
        wait(33ms);
    }
}

TEST_F(LayoutTest, TheBannersStandAtHalfTheCorridorsHeightOnEveryShape) {
    for (const host::PixelSize shape : {contentShape, tallShape, tallestShape}) {
        kill();
        beginAt(shape);
        fight({wave({"wasp"})});
        killMonsters();
        ASSERT_TRUE(waitForText("Dungeon Clear"));
        EXPECT_NEAR(banner().y, corridorHeight() / 2, 0.01) << shape.width << " by " << shape.height;

        kill();
        beginAt(shape);
        fight({wave({"wasp"})});
        killParty();
        ASSERT_TRUE(waitForText("Continue?"));
        wait(500ms);
        tapText("CANCEL");
        ASSERT_TRUE(waitForText("Battle Lost"));
        // The defeat banner stands nh(30) higher than the victory banner, so its top edge is
        // checked against the visible area as well.
        EXPECT_NEAR(banner().y, corridorHeight() / 2 - nh(30), 0.01) << shape.width << " by " << shape.height;
        EXPECT_GT(banner().contentBounds().top, visible().top);
    }
}

TEST_F(LayoutTest, TheLeaderboardsPopupTakesTheSpaceBelowTheBanner) {
    for (const host::PixelSize shape : {contentShape, tallestShape}) {
        kill();
        beginAt(shape);
        addRivals(3, false);
        winOnline();
        ASSERT_TRUE(waitForText("Rival 3"));
        wait(2s);
        const engine::Box shown = banner().toParent()(banner().restBounds());
        EXPECT_NEAR(shown.top, 10, 0.01);

        const std::vector<kit::PopupNotice*> popups = allOf<kit::PopupNotice>();
        ASSERT_EQ(popups.size(), 1U);
        const kit::PopupNotice& popup = *popups.front();
        const double space = visible().bottom - shown.bottom;
        // The foreground takes all but 300 units of the space: with 800 below the banner it must
        // be 500 high.
        EXPECT_NEAR(popup.foreground->size().y, space - 300, 0.01) << shape.width << " by " << shape.height;
        // Centred in that space, the popup's frame leaves a margin at either end.
        const engine::Box frame = popup.background->contentBounds();
        EXPECT_NEAR(frame.top - shown.bottom, visible().bottom - frame.bottom, 0.01);
        EXPECT_GT(frame.top, shown.bottom);
        EXPECT_LT(frame.bottom, visible().bottom);
    }
}

TEST_F(LayoutTest, TheLeaderboardScrollsAsFarAsTheNamesThatCame) {
    // Centred on a player far down the list, the service answers with one row more than the window shows.
    beginAt(contentShape, SystemOs::iPhone);
    // Rival 30 stands at 30 s, and the three recorded levels alone come to 30 s. The arena's own
    // time puts the player behind that rival, with others still to follow.
    addRivals(60, true, 1000);
    winOnline();
    // The first query does not yet reach the player; the second is the centred one whose range is
    // examined below.
    ASSERT_TRUE(waitUntil([this] { return device().gameServices.scoreQueries.size() == 2; }));
    ASSERT_TRUE(waitUntil([this] { return device().gameServices.submissions.size() == 1; }));
    ASSERT_TRUE(waitForText("Rival 20"));
    const std::vector<engine::ScrollView*> lists = allOf<engine::ScrollView>();
    ASSERT_EQ(lists.size(), 1U);
    const platform::ScoreQuery& query = device().gameServices.scoreQueries.back();
    // Sixty rivals and the player make 61 entries. A query beyond that would bring fewer names
    // than it asks for, and the count below would not hold.
    ASSERT_LE(query.last, 61);
    const int aliases = query.last - query.first + 1;
    EXPECT_EQ(aliases, 26);
    // 26 rows of 30 units and 15 more make 795; the list scrolls by that less its own height.
    EXPECT_NEAR(lists.front()->maxOffset(), aliases * 30 + 15 - lists.front()->size().y, 0.01);
}

}  // namespace
}  // namespace battle
