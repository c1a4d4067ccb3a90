/*
 * Shows a weapon's experience as an orange bar under a dark cover that shrinks towards its right
 * end as the meter fills. The constructor draws the state the weapon is in, and preview() moves
 * the cover, the sparks and the level text to a possible one without touching the weapon. Between
 * calls the button remembers the cover's scale, from which the next move starts, and the last
 * previewed experience, against which a gain is judged.
 */
#include "screens/backpack/fusion_button.h"

#include <cmath>

#include "base/numbers.h"
#include "kit/effects.h"
#include "kit/game_ui.h"
#include "model/backpack/fusion.h"

namespace backpack {
namespace {

constexpr Vec2 textInset{8, -10};
constexpr Box meter = Box::around({-24, 11}, {110, 19});
// One unit smaller than the meter on each side, 108 by 17 in 110 by 19, so a rim of the fill stays
// visible.
constexpr Box cover = Box::around(meter.centre(), meter.size() - Vec2{2, 2});
constexpr double ticWidth = 2;
constexpr double ticAlpha = 0.25;
/// The cover's scale on a full meter.
constexpr double leastCover = 0.01;
constexpr Millis fullSweepTime = 400ms;

/// Below zero once the experience has passed the last level.
double unfilledShare(const InventoryItem& weapon, int experience) {
    // A progress of 0.7 gives 0.3, and one of 1.25 gives -0.25. Callers clamp this before they use
    // it as a scale.
    return base::round(1 - fusionProgress(weapon, experience), 2);
}

Vec2 edgeOfCover(double scale) {
    // The cover's left edge: scale 1 gives x = -78, 0.5 gives -24 and 0 gives 30, the right end
    // where the cover is anchored.
    return {cover.right - scale * cover.width(), cover.centre().y};
}

}  // namespace

FusionButton::FusionButton(Group& parent, GameUi& ui, Controls& controls, const InventoryItem& weapon, double width)
    : DialogueButton(parent, ui, controls,
                     {.action = DescriptorAction::fusionItem,
                      .size = {width, dialogueButtonHeight},
                      .tint = colors::inventoryDialoguePurpleOn,
                      .icon = imageOf(SmallIcon::fusion)}),
      potentialExp_(weapon.experience) {
    buildMeter(weapon);
    buttonText_ = addLine({}, {textInset.x - width / 2, textInset.y}, {0, 0.5});
    showLevel(fusionLevelWithPattern(weapon, weapon.experience));
}

void FusionButton::buildMeter(const InventoryItem& weapon) {
    fill_ = add<engine::Rect>(meter.size(), colors::orangeText);
    fill_->setPosition(meter.centre());
    fusionMeterForeground_ =
        buildImageObject(ui_, *this, {"menus", "staminaBar"}, {.position = cover.centre(), .size = cover.size()});

    fusionMeterBar_ = add<engine::Rect>(cover.size(), colors::orangeDarkText);
    fusionMeterBar_->anchor = {1, 0.5};
    fusionMeterBar_->setPosition(edgeOfCover(0));
    fusionMeterBar_->xScale = std::max(unfilledShare(weapon, weapon.experience), leastCover);
    // At the least scale a sliver would remain, so a full meter hides the cover altogether.
    fusionMeterBar_->isVisible = fusionMeterBar_->xScale > leastCover;

    const std::size_t levels = weapon.hitPatterns.size();
    for (std::size_t level = 1; level < levels; ++level) {
        // A tic marks the level at which a pattern is gained. Of four entries, a set one at index
        // 1 belongs to level 2 and stands at 2/4 of the width. The last entry gets no tic, as it
        // would fall on the meter's right end.
        if (weapon.hitPatterns[level - 1]) {
            const double share = static_cast<double>(level) / static_cast<double>(levels);
            add<engine::Rect>(Vec2{ticWidth, cover.height()}, Color::grey(1, ticAlpha))
                ->setPosition({cover.left + share * meter.width(), meter.centre().y});
        }
    }
}

void FusionButton::dim() {
    frame->setTint(Color::grey(0.15));
    buttonText_->setColor(Color::grey(0.25));
    icon->fill = Color::grey(0.25);
    fill_->fill = Color::grey(0.05);
    fusionMeterForeground_->filter = engine::Filter::greyscale();
    fusionMeterForeground_->fill = Color::grey(0.25);
    fusionMeterBar_->fill = Color::grey(0.1);
}

Millis FusionButton::preview(const InventoryItem& weapon, int experience) {
    const double from = fusionMeterBar_->xScale;
    const double unfilled = unfilledShare(weapon, experience);
    // With the cover at 0.3 and an unfilled share of -0.25, the cover goes to 0.01 and the time is
    // 400 ms * 0.55 = 220 ms. The clamped distance would give 116 ms.
    const double to = std::max(unfilled, leastCover);
    // Taken before the cover is clamped, so that fodder past the last level fills the meter at the same pace.
    const Millis time = fullSweepTime * std::abs(from - unfilled);
    if (from != to) {
        // A meter that was full has its cover hidden, so it must be shown before it can be seen to
        // grow back. The end of the move hides it again if the meter is full.
        fusionMeterBar_->isVisible = true;
        scope().transition(fusionMeterBar_, {.xScale = to, .time = time, .onComplete = [this, to] {
                                                 fusionMeterBar_->isVisible = to > leastCover;
                                             }});
    }

    const int level = fusionLevelWithPattern(weapon, experience);
    // The exchange stores the new experience on each call, sparks or not, so the next preview is
    // compared with this one and not with the weapon.
    if (std::exchange(potentialExp_, experience) / weapon.gearLevel < level) {
        particleSpark(
            ui_, *this,
            {.positionStartXY = edgeOfCover(from), .positionEndXY = edgeOfCover(to), .positionTransitionTime = time});
        ui_.sound.play(kit::Fx::fusionAdd01);
    }
    showLevel(level);
    return time;
}

void FusionButton::showLevel(int level) {
    buttonText_->setText(fmt::format("{} {}", ui_.texts["fusionLvl"], level));
}

}  // namespace backpack
