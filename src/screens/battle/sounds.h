// The timed sound sequences of a battle. Unlike the kit's own delayed sounds, these end with their scope.
#pragma once

#include "kit/fx.h"
#include "model/battle/attack.h"
#include "screens/battle/context.h"

namespace battle {

void playAfter(kit::GameUi& ui, engine::Scope& scope, kit::Fx fx, Millis delay);
/// Starts so that it ends `time` from now.
void playBeforeEnd(kit::GameUi& ui, engine::Scope& scope, kit::Fx fx, Millis time);

/// A pop for each of the first few hits or misses, and the weapon as each arrives.
void playAttackSounds(const Context& context, const model::GroupAttack& attack);
void playComboSounds(const Context& context, const model::ComboRelease& release);
/// The living raiders among those struck cry out, one after another.
void playStrikeGrunts(const Context& context, const std::set<ColorCode>& struck);

}  // namespace battle
