#include "engine/draw_list.h"
#include "engine/engine_fixture.h"
#include "engine/text.h"

namespace engine {
namespace {

using Display = EngineTest;

TEST_F(Display, BoundsFollowAnchorsScalesAndRotation) {
    const Ref<Group> group = root.addGroup({100, 100});
    group->xScale = -2;
    const Ref<Rect> rect = group->add<Rect>(Vec2{20, 10});
    rect->anchor = {0, 0};
    // With its anchor at the top left, the rectangle runs from 0 to 20 in the group. The scale of
    // -2 sends that to 100 - 40 = 60 up to 100.
    EXPECT_EQ(rect->contentBounds(), (Box{60, 100, 100, 110}));
    rect->rotation = 90;
    // Turned by 90 degrees, the rectangle lies from -10 to 0 across and from 0 to 20 down. The
    // mirrored scale then puts it between 100 and 120 across.
    EXPECT_NEAR(group->contentBounds().right, 120, 1e-9);
    EXPECT_NEAR(group->contentBounds().bottom, 120, 1e-9);
}

TEST_F(Display, DrawsBackToFrontAndAMovedObjectKeepsItsLocalPlace) {
    const Ref<Group> left = root.addGroup({100, 0});
    const Ref<Group> right = root.addGroup({200, 0});
    const auto square = [](Group& parent, double red) { return parent.add<Rect>(Vec2{10, 10}, Color{red, 0, 0}); };
    const Ref<Rect> first = square(*left, 0.25);
    square(*left, 0.5);
    square(*right, 0.75);
    /// Each square as its redness and the centre's x, back to front.
    const auto drawn = [&] {
        DrawList list;
        engine.stage().draw(list);
        std::vector<std::pair<double, double>> squares;
        for (const DrawItem& item : list.items) {
            const auto& quad = std::get<DrawQuad>(item.shape);
            // Corners 0 and 2 lie opposite each other, so the mean of their x is the centre.
            squares.emplace_back(quad.topColor.r, (quad.corners[0].x + quad.corners[2].x) / 2);
        }
        return squares;
    };
    using Squares = std::vector<std::pair<double, double>>;
    EXPECT_EQ(drawn(), (Squares{{0.25, 100}, {0.5, 100}, {0.75, 200}}));
    first->toFront();
    EXPECT_EQ(drawn(), (Squares{{0.5, 100}, {0.25, 100}, {0.75, 200}}));
    // The square keeps its local place, so it is now drawn at the other group's 200. Index 0 puts
    // it behind the square already there.
    right->insert(first, 0);
    EXPECT_EQ(drawn(), (Squares{{0.5, 100}, {0.25, 200}, {0.75, 200}}));
    // A group moves with its children, so the square left in it is now drawn last.
    left->toFront();
    EXPECT_EQ(drawn(), (Squares{{0.25, 200}, {0.75, 200}, {0.5, 100}}));
    right.remove();
    // The square was in the removed group and went with it; inserting it afterwards has no effect,
    // and the left group keeps its one child.
    left->insert(first);
    EXPECT_EQ(drawn(), (Squares{{0.5, 100}}));
    EXPECT_EQ(left->children().size(), 1U);
}

TEST_F(Display, TextWrapsAtBlanksAndSplitsOnlyOverlongWords) {
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"one two three", {"one two", "three"}},
        {"  ab\ncd ", {"  ab", "cd "}},
        {"abcdefghij", {"abcdefg", "hij"}},
        {"äöüäöüä ö", {"äöüäöüä", "ö"}},
    };
    for (const auto& [text, expected] : cases) {
        // A width of 35 holds seven characters. "one two" just fits, and the umlauts count as one
        // each although they take two bytes.
        const Ref<Text> label = root.add<Text>(text, TextStyle{.fontSize = 10, .width = 35});
        label->setPosition({100, 100});
        DrawList list;
        engine.stage().draw(list);
        std::vector<std::string> lines;
        for (const DrawItem& item : list.items) {
            lines.push_back(std::get<DrawText>(item.shape).line);
        }
        EXPECT_EQ(lines, expected);
        // The label must go before the next case, or its lines would turn up in that list as well.
        label.remove();
    }
}

TEST_F(Display, BlanksPadALabelButDoNotShiftCentredLines) {
    const TextStyle centred{.fontSize = 10, .align = Align::center};
    EXPECT_EQ(root.add<Text>(" ab ", TextStyle{.fontSize = 10})->width, 20);
    // Blanks at the ends of centred lines add no width, so two letters give 10. The line with only
    // a blank still takes its height, which makes 30.
    EXPECT_EQ(root.add<Text>("  ab\n \ncd  ", centred)->size(), (Vec2{10, 30}));
}

TEST_F(Display, LetterboxExtendsOneAxisAroundTheContent) {
    EXPECT_EQ(letterbox({384, 680}, {768, 1360}), (Box{0, 0, 384, 680}));
    EXPECT_EQ(letterbox({384, 680}, {384, 800}), (Box{0, -60, 384, 740}));
    // The height fits at a scale of 2, which leaves 1000 / 2 = 500 units across. The 116 beyond
    // 384 are split into 58 on each side.
    EXPECT_EQ(letterbox({384, 680}, {1000, 1360}), (Box{-58, 0, 442, 680}));
}

TEST_F(Display, LetterboxOfAScreenOutsideTheShapesShowsTheNearestOfThem) {
    // At 3 to 4 the height of 680 allows a width of 510, so 63 is added on each side. At 9 to 21
    // the width of 384 allows a height of 896, so 108 is added above and below. Screens outside
    // these shapes get the same boxes as the limits.
    const ShapeRange shapes{.widest = {3, 4}, .narrowest = {9, 21}};
    for (const auto& [screen, expected] : {std::pair{Vec2{1200, 700}, Box{-63, 0, 447, 680}},
                                           {Vec2{768, 1024}, Box{-63, 0, 447, 680}},
                                           {Vec2{1536, 2048}, Box{-63, 0, 447, 680}},
                                           {Vec2{769, 1024}, Box{-63, 0, 447, 680}},
                                           {Vec2{1000, 1360}, Box{-58, 0, 442, 680}},
                                           {Vec2{384, 800}, Box{0, -60, 384, 740}},
                                           {Vec2{540, 1260}, Box{0, -108, 384, 788}},
                                           {Vec2{400, 1200}, Box{0, -108, 384, 788}},
                                           {Vec2{10, 1000}, Box{0, -108, 384, 788}}}) {
        EXPECT_EQ(letterbox({384, 680}, screen, shapes), expected) << screen.x << " by " << screen.y;
    }
}

}  // namespace
}  // namespace engine
