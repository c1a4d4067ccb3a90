/*
 * Shows short-lived notices over the board: the combo text, the labels for a changed speed and the
 * mark of a swipe. Only the combo box is remembered, because a later step or the end of the combo
 * has to move it; the others are started and then left to remove themselves. Their movements
 * overlap in time, so the delays and durations within a method belong together.
 */
#include "screens/battle/board_notices.h"

#include <array>

#include "kit/game_ui.h"
#include "kit/images.h"
#include "kit/label.h"

namespace battle {
namespace {

namespace colors = kit::colors;

constexpr double comboFontSize = 30;
constexpr Vec2 comboGlowMargin{15, -3};
constexpr double comboDive = 230;
constexpr Millis comboMoveTime = 200ms;

constexpr Vec2 speedPlateScale{0.7, 0.5};
constexpr double speedArrowX = 45;
constexpr double speedArrowScale = 0.8;
// Scaled along with the arrow: 9.25 * 0.8 = 7.4.
constexpr double speedArrowHeadShift = 9.25 * speedArrowScale;
constexpr double speedFontSize = 31;
constexpr double speedTravel = 50;
/// Below the content area, which a taller screen shows above its own bottom edge.
constexpr double speedRestY = kit::contentSize.y + 20;
/// Between the labels of neighbouring monsters, in waves of one, two and three.
constexpr std::array<double, 3> speedLabelSpacing{0, 180, 127};
/// A frame after it has faded out.
constexpr Millis speedLabelLife = 733ms;

/// Makes the transition the last thing that happens to the object.
void transitionAway(const Ref<engine::Node>& node, engine::Transition options) {
    // Replaces any onComplete that the caller has set. The callback holds its own reference to the
    // node, so callers may drop theirs.
    options.onComplete = [node] { node.remove(); };
    node->scope().transition(node, std::move(options));
}

Ref<Group> buildSpeedLabel(kit::GameUi& ui, Group& parent, bool faster) {
    const Ref<Group> label = parent.addGroup();
    const Ref<Image> plate =
        kit::buildImageObject(ui, *label, {"dungeonMenu", "difficultyIndicator_white"},
                              {.tint = faster ? colors::difficultyIndicatorFaster : colors::difficultyIndicatorSlower});
    plate->xScale = speedPlateScale.x;
    plate->yScale = speedPlateScale.y;
    // The arrow's head fills the top half of its picture: the picture stands off the plate's middle, up or down as it
    // turns, so that the head is centred.
    const double arrowY = faster ? speedArrowHeadShift : -speedArrowHeadShift;
    // One arrow on either side of the text, both turned the same way.
    for (const double x : {-speedArrowX, speedArrowX}) {
        kit::buildImageObject(ui, *label, {"global", "arrow"},
                              {.position = {x, arrowY}, .scale = speedArrowScale, .rotation = faster ? 0.0 : 180.0});
    }
    kit::textWithEffects(ui, *label,
                         {.text = ui.texts[faster ? "faster" : "slower"],
                          .position = {-2, 0},
                          .fontSize = speedFontSize,
                          .color = colors::whiteText});
    return label;
}

}  // namespace

BoardNotices::BoardNotices(Group& parent, const Context& context, double comboY)
    : Group(parent), context_(context), comboY_(comboY) {}

void BoardNotices::showComboText(int step) {
    kit::GameUi& ui = context_.ui;
    const Box& screen = ui.screen.visibleArea;
    // The old step leaves to the right while the new one comes in from the left, so for 200 ms two
    // boxes are on the move.
    if (comboBox_) {
        transitionAway(comboBox_, {.x = screen.right, .alpha = 0, .time = comboMoveTime, .easing = Ease::outCubic});
    }
    comboBox_ = addGroup();
    const Ref<Image> glow = kit::buildImageObject(ui, *comboBox_, {"menus", "boostGlow"});
    const Ref<kit::Label> text = kit::textWithEffects(ui, *comboBox_,
                                                      {.text = ui.texts.comboText(step),
                                                       .position = {0, -1},
                                                       .fontSize = comboFontSize,
                                                       .color = colors::yellowText,
                                                       .shadowColor = colors::burntUmber,
                                                       .hasDoubleShadow = true});
    // The glow can be sized only once the text is measured. The margin makes it 15 wider but 3
    // lower than the text.
    glow->setSize(text->size() + comboGlowMargin);
    // Starts with its right edge on the screen's left edge: a glow 200 wide begins 100 to the left
    // of it.
    comboBox_->setPosition({screen.left - glow->width / 2, comboY_});
    scope().transition(comboBox_, {.x = kit::contentCentre.x, .time = comboMoveTime, .easing = Ease::inCubic});
}

void BoardNotices::endComboText(bool struck) {
    // Forgets the box at once, so a combo that starts during the farewell gets a new one and
    // leaves this one alone.
    const Ref<Group> box = std::exchange(comboBox_, {});
    if (box && struck) {
        // Dives and grows to 1.5 within 200 ms, rests until 400, then swells to 3 and fades until
        // 700.
        scope().transition(box,
                           {.y = comboY_ + comboDive, .scale = 1.5, .time = comboMoveTime, .easing = Ease::inOutCubic});
        transitionAway(box, {.scale = 3, .alpha = 0, .time = 300ms, .delay = 400ms});
    } else if (box) {
        transitionAway(box, {.scale = 0.3, .alpha = 0, .time = comboMoveTime, .easing = Ease::inOutCubic});
    }
}

void BoardNotices::showSpeedLabel(const model::SpeedNotice& notice) {
    kit::GameUi& ui = context_.ui;
    const bool faster = notice.effect == model::SpecialEffect::speed;
    const std::size_t places = context_.state.waveMonsters.size();
    // Owners count from 1. With three monsters the middle is 2, so owner 1 gets -1 and stands 127
    // to the left; with two it is 1.5, and the labels stand 90 to either side.
    const double fromMiddle = notice.owner - static_cast<double>(places + 1) / 2;
    const double low = speedRestY;
    // Y grows downwards, so the higher place has the smaller value. A faster label rises from low
    // to high, a slower one sinks from high to low.
    const double high = low - speedTravel;

    const Ref<Group> label = buildSpeedLabel(ui, *this, faster);
    label->setPosition(
        {kit::contentCentre.x + ui.nw(fromMiddle * speedLabelSpacing.at(places - 1)), faster ? low : high});
    label->alpha = 0;
    label->setScale(0.7);
    scope().transition(label,
                       {.y = faster ? high : low, .time = 700ms, .easing = faster ? Ease::outExpo : Ease::inExpo});
    // Fades in to half strength by 300 ms, holds until 400 and is gone at 700, just as the
    // movement ends.
    scope().transition(label, {.scale = 1, .alpha = 0.5, .time = 300ms});
    scope().transition(label, {.alpha = 0, .time = 300ms, .delay = 400ms});
    // The removal has its own timer, so its delay must outlast the longest of the transitions
    // above.
    scope().after(speedLabelLife, [label] { label.remove(); });
}

void BoardNotices::showSwipeMark(Vec2 point) {
    const Ref<Image> mark =
        kit::buildImageObject(context_.ui, *this, {"dungeonInterface", "gestureVertical"},
                              {.position = point, .scale = 0.2, .alpha = 0.2, .anchor = {0.5, 0.15}});
    scope().transition(mark, {.scale = 1, .alpha = 1, .time = 50ms, .easing = Ease::outBack});
    // Starts its delay now, not after the growth: the mark is full at 50 ms, rests until 300 and
    // is removed at 550.
    transitionAway(mark,
                   {.xScale = 0.75, .yScale = 0.5, .alpha = 0, .time = 250ms, .delay = 300ms, .easing = Ease::inBack});
    context_.ui.sound.play(kit::Fx::slideUp01);
}

}  // namespace battle
