#include "kit/menu_scene.h"
#include "menu_test.h"

namespace menus {
namespace {

namespace scenes = kit::scenes;
using engine::Box;

/// The inner edges of the posts at the ends of the banner's drawing, as shares of its width.
constexpr double postLeft = 27.1 / 374;
constexpr double postRight = 346.9 / 374;
/// The outline face's stroke past a text's box, as a share of the font size.
constexpr double outlineReach = 0.05;

class BannerTitles : public MenuTest {
protected:
    kit::MenuBanner& banner() { return dynamic_cast<kit::MenuScene&>(*ui().scenes.current()).banner(); }

    /// Whether the title, outline and shadow included, stands between the posts and left of `beside`.
    testing::AssertionResult standsClear(const std::optional<Box>& beside = {}) {
        const kit::Label& title = *banner().titleBannerTextGroup;
        const double reach = outlineReach * title.textObject->style().fontSize;
        Box ink = title.contentBounds();
        ink.left -= reach;
        ink.right += reach;
        const Box cloth = banner().titleBannerImage->contentBounds();
        const double left = cloth.left + cloth.width() * postLeft;
        const double right = std::min(cloth.left + cloth.width() * postRight, beside ? beside->left : cloth.right);
        if (title.textObject->lineCount() == 1 && ink.left >= left && ink.right <= right) {
            return testing::AssertionSuccess();
        }
        return testing::AssertionFailure() << '"' << title.text() << "\" reaches from " << ink.left << " to "
                                           << ink.right << " between " << left << " and " << right;
    }

    /// The touch target on the banner right of its middle.
    Box toggle() {
        const Box cloth = banner().titleBannerImage->contentBounds();
        for (const Box& target : driver().targets()) {
            if (target.centre().x > cloth.centre().x && cloth.contains(target.centre())) {
                return target;
            }
        }
        ADD_FAILURE() << "no toggle on the banner";
        return {};
    }
};

const std::vector<host::PixelSize> shapes{{384, 680}, {540, 960}, {720, 1600}, {540, 1260}, {768, 1024}};

TEST_F(BannerTitles, EveryTitleStandsClearOfThePostsAndTheToggleAtEveryShape) {
    for (const host::PixelSize size : shapes) {
        SCOPED_TRACE(fmt::format("{}x{}", size.width, size.height));
        options.game.size = size;
        veteran(5);

        const auto visit = [this](auto scene) {
            open(scene);
            EXPECT_TRUE(standsClear()) << scene.name;
        };
        visit(scenes::mainMenu);
        visit(scenes::settingsMenuA);
        visit(scenes::raidingPartyA);
        visit(scenes::socialA);
        visit(scenes::storeA);

        open(scenes::dungeonMenuA);
        const Box beside = toggle();
        for (const char* key : {"normalDungeons", "specialDungeons", "tollDungeons"}) {
            banner().setTitle(ui().texts[key]);
            EXPECT_TRUE(standsClear(beside));
        }

        openLevels(1);
        for (const DungeonKind kind : {DungeonKind::normal, DungeonKind::special}) {
            for (int number = 1; number <= ui().catalogues.dungeons.count(kind); ++number) {
                banner().setTitle(ui().catalogues.dungeons.build(kind, number, ui().tuning)->dungeon.name);
                EXPECT_TRUE(standsClear());
            }
        }
        kill();
    }
}

}  // namespace
}  // namespace menus
