#include "screens/battle/monster_bar.h"

#include <algorithm>

#include "kit/colors.h"
#include "kit/game_ui.h"
#include "kit/images.h"
#include "screens/battle/looks.h"

namespace battle {
namespace {

constexpr double monsterHealthMeterWidth = 129;
/// From the middle of the bar's left end.
constexpr Vec2 rowOffset{6, 18};
constexpr double tagGap = 3;
constexpr double tagFontSize = 13;
constexpr Millis rowFadeTime = 250ms;

}  // namespace

MonsterBar::MonsterBar(Group& parent, const Context& context, const model::MonsterRecord& monster, double widthScale)
    : Group(parent), context_(context), bar_(addGroup()) {
    kit::buildImageObject(context.ui, *bar_, {"character", "healthBarMonster"});
    missing_ = bar_->add<MissingBar>(monsterHealthMeterWidth, kit::colors::characterBaseHealth);
    missing_->x = monsterHealthMeterWidth / 2;
    missing_->rotation = 90;
    bar_->xScale = widthScale;
    bar_->alpha = 0;

    const Box bounds = bar_->boundsInParent();
    specialAttackRow_ = addGroup({bounds.left + rowOffset.x, rowOffset.y});
    specialAttackRow_->alpha = 0;
    double width = 0;
    for (const model::SpecialAttack& attack : monster.weapon.specialAttacks) {
        const Ref<Group> tag = buildSpecialAttackTag(context.ui, *specialAttackRow_, attack.effect, tagFontSize);
        tag->x = width;
        width = tag->boundsInParent().right + tagGap;
    }
    // A long row shrinks rather than run into the next monster's.
    specialAttackRow_->setScale(std::min(1.0, bounds.width() / std::max(width, 1.0)));
}

void MonsterBar::showHealth(const model::Meter& health) {
    missing_->glideTo(health.missingFraction(), context_.ui.tuning.tileGame.characterStatusReductionPeriod);
}

void MonsterBar::fadeTo(double alpha, Millis time) {
    scope().transition(bar_, {.alpha = alpha, .time = time});
    scope().transition(specialAttackRow_, {.alpha = alpha, .time = rowFadeTime});
}

}  // namespace battle
