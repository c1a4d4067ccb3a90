// The pictures and small flourishes that several pieces of the battle screen share.
#pragma once

#include "kit/art_catalogue.h"
#include "screens/battle/context.h"

namespace battle {

[[nodiscard]] kit::ImageId tileImage(ColorCode color);

/// Greys a picture and tints it to this level.
void greyOut(engine::Shape& shape, double level);

struct Flash {
    double brightness = 0;
    Millis rise{};
    Millis fall{};
    Ease fallEasing = Ease::outSine;
    Millis delay{};
};

/// Brightens a picture and lets it fade back. One that has been greyed out stays grey.
void flash(engine::Shape& shape, const Flash& flash);

/// Puts an object `offset` away from its parent's origin and lets it come back as `options` say.
void springBack(engine::Node& node, Vec2 offset, engine::Transition options);

struct SpecialAttackTagLook {
    double fontSize = 0;
    double iconScale = 1;
    /// From the icon's middle to the left end of the name.
    double nameX = 0;
};

/// The name of a special attack beside its icon. The group's origin is the icon's middle.
Ref<Group> buildSpecialAttackTag(kit::GameUi& ui, Group& parent, model::SpecialEffect effect,
                                 const SpecialAttackTagLook& look);

}  // namespace battle
