/*
 * Builds the card and starts its animation from the constructor, with nothing to call afterwards.
 * The numbers stand in a tall column behind a masked window, and the column slides until the total
 * is in the middle. The roll, the clicks and the time reported to callers are all reckoned from
 * the same tick count, so they stay in step; the column's length is capped separately, which makes
 * a great change roll slower per number.
 */
#include "screens/backpack/gear_level_panel.h"

#include "kit/game_ui.h"
#include "screens/backpack/dialogue_button.h"

namespace backpack {
namespace {

constexpr Vec2 headingPosition{-4, -120};
constexpr Vec2 totalPosition{-4, 115};
constexpr double tickerWindowMinWidth = 75;
constexpr double windowPadding = 8;
constexpr double framePadding = 9;
constexpr double frameHeight = 178;
constexpr double topWindowY = -51;
constexpr double topWindowHeight = 48;
constexpr double bottomWindowY = 31;
constexpr double bottomWindowHeight = 88;
constexpr double maskedShare = 0.95;
constexpr Color frameTint = Color::grey(0.3);
constexpr Color windowTint = Color::grey(0.15);
constexpr double changeFontSize = 50;
constexpr Vec2 changePosition{-3, topWindowY + 1};
constexpr double numberFontSize = 56;
constexpr double digitWidth = 0.6 * numberFontSize;
constexpr double numberPitch = 50;

/// A greater change rolls through only the last steps, but takes the time of all.
constexpr int mostStepsShown = 10;
constexpr Millis timeDelay = 500ms;
constexpr Millis tickerTimePerTick = 100ms;

// One more than the change: a change of 3 or -3 makes 4 ticks, which take 400 ms.
int tickCount(int delta) {
    return std::abs(delta) + 1;
}

/// The total from which the counter is seen to roll.
int firstShown(int total, int delta) {
    // A total of 250 after a change of 30 starts at 240, and after a change of -4 at 254.
    return total - std::clamp(delta, -mostStepsShown, mostStepsShown);
}

}  // namespace

GearLevelPanel::GearLevelPanel(Group& parent, GameUi& ui, Controls& controls, int total, int delta) : Card(parent, ui) {
    // Room for the greatest number in the column, which runs one past the higher end. A total of
    // 99 after a gain of 3 reaches 100, so three digits are reserved: 3 * 33.6 + 8 = 108.8.
    const auto digits = static_cast<double>(std::to_string(std::max(total, firstShown(total, delta)) + 1).size());
    // Two digits already need 75.2, so the minimum matters for a single digit.
    const double width = std::max(digits * digitWidth + windowPadding, tickerWindowMinWidth);
    buildDialogueWindow(ui, *this, {.size = {width + framePadding, frameHeight}, .color = frameTint});
    buildDialogueWindow(ui, *this,
                        {.size = {width, topWindowHeight}, .position = {0, topWindowY}, .color = windowTint});
    buildDialogueWindow(ui, *this,
                        {.size = {width, bottomWindowHeight}, .position = {0, bottomWindowY}, .color = windowTint});
    buildHeading(ui, *this, "gearLevelToo", headingPosition);
    buildHeading(ui, *this, "total", totalPosition);
    textWithEffects(ui, *this,
                    {.text = fmt::format("{}{}", delta > 0 ? "+" : "", delta),
                     .position = changePosition,
                     .fontSize = changeFontSize,
                     .color = colors::blueText,
                     .hasShadow = false});
    if (delta != 0) {
        addTicker(total, delta, width);
    }
    controls.add(*this, DescriptorAction::openTakenOff, background->size(), {.scaledUpButtonSize = 1});
}

Millis GearLevelPanel::tickerTime(int delta) {
    // Must match the delay and time of the column's transition. A change of 30 takes 500 + 31 *
    // 100 = 3600 ms, though ten steps are shown.
    return timeDelay + tickerTimePerTick * tickCount(delta);
}

void GearLevelPanel::addTicker(int total, int delta, double width) {
    const Ref<Group> window = addGroup({0, bottomWindowY});
    engine::Mask& fade = window->mask.emplace(ui_.art.mask("menus", "scrollViewMask"));
    // Divided by the mask picture's own size, so that it covers the window's width and 95% of its
    // height.
    fade.scale = {width / fade.size.x, bottomWindowHeight * maskedShare / fade.size.y};

    // The total stands at the column's origin, which is where the roll ends.
    const int first = firstShown(total, delta);
    // The column starts shifted so that the first number is in the middle. For 240 to 250 it
    // starts at y = 500, where the number 240, at -500 in the column, meets the window's centre.
    const Ref<Group> column = window->addGroup({0, (total - first) * numberPitch});
    // One number beyond each end, so that the first and the last number shown have neighbours
    // above and below.
    for (int number = std::min(first, total) - 1; number <= std::max(first, total) + 1; ++number) {
        textWithEffects(ui_, *column,
                        {.text = std::to_string(number),
                         .position = {0, (number - total) * numberPitch},
                         .fontSize = numberFontSize,
                         .color = number == total ? colors::greyText : colors::greyDarkText,
                         .hasShadow = false});
    }

    const auto startClicks = [this, delta] {
        const kit::Fx click = delta > 0 ? kit::Fx::clicksDown : kit::Fx::clicksUp;
        // Clicks once per tick of the full change, not per number shown.
        scope().every(
            tickerTimePerTick, [this, click] { ui_.sound.play(click); }, tickCount(delta));
    };
    // The window's upper and lower rims lie over the column, so that the numbers go in and out under them and
    // only the one in the middle shows.
    const Ref<kit::NineSlice> rims = buildDialogueWindow(
        ui_, *this, {.size = {width, bottomWindowHeight}, .position = {0, bottomWindowY}, .color = windowTint});
    // Parts count row by row from 0, so these three are the middle row.
    for (const std::size_t middle : {3, 4, 5}) {
        rims->parts[middle]->isVisible = false;
    }

    // The clicks hang on the start of the move, so they wait out the delay along with it.
    scope().transition(column, {.y = 0,
                                .time = tickerTimePerTick * tickCount(delta),
                                .delay = timeDelay,
                                .easing = Ease::inOutCubic,
                                .onStart = startClicks});
}

}  // namespace backpack
