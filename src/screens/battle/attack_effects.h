// The cubes, glows and numbers that fly when tiles are cleared or strike.
#pragma once

#include "kit/effects.h"
#include "kit/label.h"
#include "model/battle/attack.h"
#include "model/battle/strikes.h"
#include "screens/battle/context.h"
#include "screens/battle/hud.h"
#include "screens/battle/wave_view.h"

namespace battle {

/// Every effect removes itself when it is over.
class AttackEffects : public Group {
public:
    AttackEffects(Group& parent, const Context& context, Ref<Hud> hud, Ref<WaveView> wave);

    void show(const model::GroupAttack& attack);
    void show(const model::ComboRelease& release);
    void show(const model::Volley& volley);

private:
    struct Hit {
        Vec2 from;
        Raider raider;
        double damage = 0;
        /// From 0 to 1; the weaker of a tap's hits leave later.
        double fraction = 1;
        Millis delay{};
        double glowScale = 2;
        Millis glowTime = 600ms;
        int particles = 0;
        kit::BurstOptions burst;
    };

    void showColoured(const model::GroupAttack& attack, Raider raider);
    void showYellow(const model::GroupAttack& attack);

    void animateHit(const Hit& hit);
    void throwCube(const Hit& hit, Vec2 target);
    void animateMiss(Vec2 at, Raider raider);
    void animateNoHit(Vec2 at, ColorCode color, Millis delay);
    void animateYellowTile(Vec2 at, Millis delay);
    void animateStrike(const model::Blow& blow);
    void flashComboPoint(Vec2 at);

    /// A group at `position` that is removed after `life`.
    Ref<Group> addEffect(Vec2 position, Millis life);
    Ref<Image> addCube(Group& effect, ColorCode color);
    Ref<Image> addGlow(Group& effect, ColorCode color, double scale);
    Ref<kit::Label> addDamageText(Group& effect, double damage, Color color, Color outline);
    /// The value or its negative, with even chance.
    double either(double value);

    const Context& context_;
    kit::GameUi& ui_;
    Ref<Hud> hud_;
    Ref<WaveView> wave_;
};

}  // namespace battle
