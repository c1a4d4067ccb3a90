#include "screens/battle/monster_bar.h"

#include "kit/colors.h"
#include "kit/game_ui.h"
#include "kit/images.h"
#include "screens/battle/looks.h"

namespace battle {
namespace {

constexpr double monsterHealthMeterWidth = 129;
/// Below the middle of the bar.
constexpr double rowY = 16;
/// Between the bar's left end or a name and the next icon, beyond half an icon.
constexpr double tagGap = 3;
constexpr SpecialAttackTagLook tagLook{.fontSize = 13, .iconScale = 0.8, .nameX = 7};
constexpr Millis rowFadeTime = 250ms;

}  // namespace

MonsterBar::MonsterBar(Group& parent, const Context& context, const model::MonsterRecord& monster, double widthScale)
    : Group(parent), context_(context), bar_(addGroup()) {
    const Ref<Image> base = kit::buildImageObject(context.ui, *bar_, {"character", "healthBarMonster"});
    missing_ = bar_->add<MissingBar>(monsterHealthMeterWidth, kit::colors::characterBaseHealth);
    missing_->x = monsterHealthMeterWidth / 2;
    missing_->rotation = 90;
    bar_->xScale = widthScale;
    bar_->alpha = 0;

    // The row keeps its size however narrow the bar, and starts an icon's width in from the bar's left end.
    const double iconWidth = context.ui.art.sheet("dungeonInterface", "specialAttacks").frame(1).size.x;
    specialAttackRow_ = addGroup();
    specialAttackRow_->alpha = 0;
    double iconX = iconWidth - widthScale * base->width / 2 - tagGap;
    for (const model::SpecialAttack& attack : monster.weapon.specialAttacks) {
        const Ref<Group> tag = buildSpecialAttackTag(context.ui, *specialAttackRow_, attack.effect, tagLook);
        tag->setPosition({iconX, rowY});
        iconX = tag->boundsInParent().right + iconWidth / 2 + tagGap;
    }
}

void MonsterBar::showHealth(const model::Meter& health, bool fromFull) {
    missing_->glideTo(health.missingFraction(), context_.ui.tuning.tileGame.characterStatusReductionPeriod, fromFull);
}

void MonsterBar::fadeTo(double alpha, Millis time) {
    scope().transition(bar_, {.alpha = alpha, .time = time});
    scope().transition(specialAttackRow_, {.alpha = alpha, .time = rowFadeTime});
}

}  // namespace battle
