/*
 * Drives buttons, lists, sliders and text fields through the engine's touch, wheel, typing and key
 * calls and checks what they report. Each move of drag() is followed by a frame, and tap() is a
 * drag that stays put. Buttons write their names into the shared notes as they fire; the rest
 * report through callbacks or are read directly. Positions are the centres of controls, and the
 * expected numbers rest on that.
 */
#include "engine/draw_list.h"
#include "engine/engine_fixture.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text_field.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Input : public EngineTest {
protected:
    // Notes the name only when a touch ends. Setting onEvent on the returned button replaces this
    // handler and its note.
    Ref<Button> addButton(Group& parent, Vec2 position, const std::string& name) {
        const Ref<Button> button = parent.add<Button>(Vec2{40, 40});
        button->setPosition(position);
        button->onEvent = [this, name](const TouchEvent& event) {
            if (event.phase == TouchPhase::ended) {
                notes.push_back(name);
            }
        };
        return button;
    }
};

TEST_F(Input, TheFrontmostLiveControlKeepsTheTouch) {
    addButton(root, {100, 100}, "back");
    const Ref<Button> front = addButton(root, {100, 100}, "front");
    root.add<Rect>(Vec2{1000, 1000});
    drag({100, 100}, {300, 300});
    drag({300, 300}, {100, 100});
    front->setEnabled(false);
    tap({100, 100});
    EXPECT_THAT(notes, ElementsAre("front", "back"));
}

TEST_F(Input, ButtonRemovedOrDisabledUnderTheFingerNeverFires) {
    const Ref<Button> back = addButton(root, {100, 100}, "back");
    const Ref<Button> front = addButton(root, {100, 100}, "front");
    // The button goes at the first event, and the rest of that touch must not fall to the one
    // behind.
    front->onEvent = [front](const TouchEvent&) { front.remove(); };
    tap({100, 100});

    engine.touch(TouchPhase::began, {100, 100});
    // Enabling the button again does not give it back the touch it lost.
    back->setEnabled(false);
    back->setEnabled(true);
    engine.touch(TouchPhase::ended, {100, 100});
    EXPECT_THAT(notes, IsEmpty());
}

TEST_F(Input, ListTakesOverATouchCoastsAndStopsAtItsEnds) {
    const auto list = root.add<ScrollView>(ScrollViewOptions{.size = {200, 200}, .scrollHeight = 500});
    list->setPosition({100, 200});
    addButton(list->content(), {100, 250}, "below the window");
    addButton(list->content(), {100, 180}, "row")->onEvent = [&](const TouchEvent& event) {
        if (event.phase == TouchPhase::moved) {
            engine.stage().handOver(list, event);
        }
    };
    // The list shows stage y 100 to 300, so content y 250 lies at 350, outside the window.
    tap({100, 350});
    EXPECT_THAT(notes, IsEmpty());

    // The row hands the touch over at the first of five moves of 40, so the list follows the other
    // four: 160. Coasting ends at 500 - 200 = 300.
    drag({100, 280}, {100, 80});
    EXPECT_EQ(list->offset(), 160);
    wait(3s);
    EXPECT_EQ(list->offset(), 300);

    engine.wheel({100, 200}, -1000);
    wait(3s);
    EXPECT_NEAR(list->offset(), 0, 1e-6);

    list->setLocked(true);
    list->scrollTo(120, 300ms);
    drag({10, 280}, {10, 80});
    wait(1s);
    EXPECT_EQ(list->offset(), 120);
}

TEST_F(Input, SliderFollowsTheFingerWithinItsRange) {
    int reported = 0;
    const auto slider = root.add<Slider>(SliderOptions{.sheet = Sheet::regular("slider.png", {50, 10}, {10, 10}, 5),
                                                       .width = 220,
                                                       .onChange = [&](int value) { reported = value; }});
    slider->setPosition({200, 100});
    tap({150, 100});
    // 25 is a quarter of a travel from x 100 to 300, which stops 10 short of either end of the
    // slider.
    EXPECT_EQ(reported, 25);
    drag({150, 100}, {380, 300});
    EXPECT_EQ(reported, 100);
}

TEST_F(Input, FieldEditsWholeCharactersBeyondItsWidth) {
    EditPhase last{};
    const auto field = root.add<TextField>(
        TextFieldOptions{.size = {45, 30}, .fontSize = 10, .onEdit = [&](EditPhase phase) { last = phase; }});
    field->setPosition({100, 100});
    engine.type("unheard");
    tap({100, 100});
    engine.type("Zo\n\xFF\xC1\x81\xED\xA0\x80ë");
    // The line break and the bytes that are not valid UTF-8 were dropped; backspace must now take
    // both bytes of the last letter.
    engine.key({Key::backspace});
    engine.type("rbas");
    EXPECT_EQ(field->text(), "Zorbas");
    tap({300, 300});
    EXPECT_EQ(last, EditPhase::ended);
}

TEST_F(Input, TheCaretBlinksAfterTheLastLetterAsDrawnWhileTheFieldIsEdited) {
    const auto field = root.add<TextField>(TextFieldOptions{.size = {100, 30}, .fontSize = 10});
    field->setPosition({100, 100});
    // The only plain fill that shows.
    const auto caret = [this]() -> std::optional<double> {
        DrawList list;
        engine.stage().draw(list);
        for (const DrawItem& item : list.items) {
            if (const auto* quad = std::get_if<DrawQuad>(&item.shape); quad && quad->topColor.a > 0) {
                return (quad->corners[0].x + quad->corners[2].x) / 2;
            }
        }
        return std::nullopt;
    };
    EXPECT_EQ(caret(), std::nullopt);
    tap({100, 100});
    EXPECT_THAT(caret(), testing::Optional(testing::DoubleNear(100.75, 0.01)));
    // Each letter is 5 wide, and the centred text grows both ways; an accent takes no room of its own.
    for (const auto& [typed, right] : {std::pair{"ab", 105.0}, {"e\u0301", 107.5}, {"  ", 112.5}}) {
        // "ab" is 10 wide around x 100, so it ends at 105, and the middle of the caret stands 0.75
        // beyond.
        engine.type(typed);
        EXPECT_THAT(caret(), testing::Optional(testing::DoubleNear(right + 0.75, 0.01))) << typed;
    }
    wait(510ms);
    EXPECT_EQ(caret(), std::nullopt) << "the caret blinks";
    wait(500ms);
    EXPECT_TRUE(caret());
    for (const double right : {110.0, 107.5, 107.5, 105.0}) {
        // One code point goes at a time: two spaces, then the accent, which leaves the caret at
        // 107.5, then the letter under it.
        engine.key({Key::backspace});
        EXPECT_THAT(caret(), testing::Optional(testing::DoubleNear(right + 0.75, 0.01))) << field->text();
    }
    engine.key({Key::enter});
    EXPECT_EQ(caret(), std::nullopt);
}

TEST_F(Input, AFingerThatComesDownBesideTheVisibleAreaTouchesNothing) {
    EditPhase last{};
    root.add<TextField>(TextFieldOptions{.size = {45, 30}, .onEdit = [&](EditPhase phase) { last = phase; }})
        ->beginEditing();
    addButton(root, {192, 340}, "everywhere")->setSize({2000, 2000});
    for (const Vec2 bar : {Vec2{-1, 300}, Vec2{385, 300}, Vec2{100, -1}, Vec2{100, 681}}) {
        // The button reaches far past the visible area, so it is the starting point of the drag
        // that keeps it silent.
        drag(bar, {192, 340});
    }
    EXPECT_THAT(notes, IsEmpty());
    EXPECT_EQ(last, EditPhase::began);
    // The far corner itself still counts as visible.
    tap({384, 680});
    EXPECT_THAT(notes, ElementsAre("everywhere"));
    EXPECT_EQ(last, EditPhase::ended);
}

TEST_F(Input, TheBackKeyThatLeavesAFieldGoesNoFurther) {
    root.add<TextField>(TextFieldOptions{.size = {45, 30}})->beginEditing();
    int heard = 0;
    scope.onKey([&](const KeyEvent&) { return ++heard > 0; });
    for (const int expected : {0, 2}) {
        // In the first round the field takes both down and up, although it stops being edited on
        // the way; in the second both reach the handler.
        engine.key({Key::back, KeyPhase::down});
        engine.key({Key::back, KeyPhase::up});
        EXPECT_EQ(heard, expected);
    }
}

}  // namespace
}  // namespace engine
