/*
 * Shared drawing helpers for the battle screen: image lookup, greying, flashing, a spring-back
 * movement and the special attack tag. greyOut() and flash() work together through the shape's
 * filter, which tells a flash to leave a grey picture alone.
 */
#include "screens/battle/looks.h"

#include "kit/game_ui.h"
#include "kit/images.h"
#include "kit/label.h"

namespace battle {
namespace {

/// Icon 6, "tough", belongs to no special attack.
int specialAttackIcon(model::SpecialEffect effect) {
    // Effects before rock use their own number, and rock and those after it move up by one to skip
    // the unused icon. With rock at 6, it gets icon 7.
    return model::numberOf(effect) + (effect >= model::SpecialEffect::rock ? 1 : 0);
}

}  // namespace

kit::ImageId tileImage(ColorCode color) {
    return {"dungeonInterface", std::string(model::nameOf(color)) + "Tile"};
}

void greyOut(engine::Shape& shape, double level) {
    shape.filter = Filter::greyscale();
    shape.fill = Color::grey(level);
}

void flash(engine::Shape& shape, const Flash& flash) {
    if (shape.filter.kind == Filter::Kind::desaturate) {
        return;
    }
    // Set through a callback, so that a picture greyed out in mid-flash is left alone.
    const auto brighten = [&shape](double amount) {
        if (shape.filter.kind != Filter::Kind::desaturate) {
            shape.filter = amount > 0 ? Filter::brightness(amount) : Filter{};
        }
    };
    // Copied out, because callers pass temporaries and the callbacks run after this function has
    // returned.
    const double peak = flash.brightness;
    shape.scope().transition(
        shape, {.time = flash.rise, .delay = flash.delay, .easing = Ease::inSine, .onUpdate = [=](double done) {
                    brighten(peak * done);
                }});
    // Starts where the rise ends. With a rise of 180 ms, a fall of 420 ms and no delay, the peak
    // comes at 180 ms and the filter is cleared at 600 ms.
    shape.scope().transition(shape, {.time = flash.fall,
                                     .delay = flash.delay + flash.rise,
                                     .easing = flash.fallEasing,
                                     .onUpdate = [=](double done) { brighten(peak * (1 - done)); }});
}

// Cancels whatever else is moving the node, then jumps to the offset at once, even if the options
// have a delay. Any position in the options is overwritten.
void springBack(engine::Node& node, Vec2 offset, engine::Transition options) {
    node.cancelTransitions();
    node.setPosition(offset);
    options.position = Vec2{};
    node.scope().transition(node, std::move(options));
}

Ref<Group> buildSpecialAttackTag(kit::GameUi& ui, Group& parent, model::SpecialEffect effect,
                                 const SpecialAttackTagLook& look) {
    const Ref<Group> tag = parent.addGroup();
    const int number = specialAttackIcon(effect);
    kit::buildImageObject(ui, *tag, {"dungeonInterface", "specialAttacks", number}, {.scale = look.iconScale});
    // Anchored at its left end, so names of any length start at nameX.
    kit::textWithEffects(ui, *tag,
                         {.text = ui.texts.specialAttackName(number),
                          .position = {look.nameX, 0},
                          .fontSize = look.fontSize,
                          .color = kit::colors::yellowText,
                          .anchor = {0, 0.5},
                          .hasShadow = false});
    return tag;
}

}  // namespace battle
