/*
 * Plays the crafting animation and reports how long it lasts. The ingredients become a shuffled
 * list of at most ten pictures, each launched 300 ms after the one before, from its counter's
 * place in the grid to the item's icon. The glow on the recipe is timed from the last launch, and
 * `onReveal` is handed to it. Everything is scheduled at once, so the function returns before
 * anything has moved.
 */
#include "screens/backpack/craft_effect.h"

#include <ranges>

#include "base/numbers.h"
#include "kit/game_ui.h"
#include "kit/reveal_glow.h"
#include "screens/backpack/item_panel.h"

namespace backpack {
namespace {

constexpr int maxRecipesToSpawn = 10;
constexpr Millis spawnSpacing = 300ms;
constexpr Millis moveTime = 600ms;
constexpr Millis fadeTime = 150ms;
// The fade begins 60 ms before the 600 ms flight ends and is over at 690 ms, so the picture melts
// into the recipe on landing.
constexpr Millis fadeOutDelay = 540ms;
constexpr double pictureScale = 0.7;
constexpr Millis recipeSwellTime = 250ms;
/// From the start of the last picture's flight.
constexpr Millis glowTime = 2300ms;

/// One picture a unit, in random order; the largest heaps are thinned when there are too many.
std::vector<LootDrop> picturesOf(model::Ingredients ingredients, base::Random& random) {
    auto units = std::views::values(ingredients);
    // Works on a view of the by-value parameter, so thinning the heaps leaves the caller's
    // ingredients as they were.
    while (base::totalTableValues(units) > maxRecipesToSpawn) {
        base::reduceHighestValue(units);
    }
    std::vector<LootDrop> pictures;
    for (const auto& [material, count] : ingredients) {
        pictures.insert(pictures.end(), count, material);
    }
    return random.randomizeTable(pictures);
}

void flyIngredient(BackpackView& view, LootDrop material, Vec2 target, Millis start) {
    const Ref<Image> picture =
        buildImageObject(view.ui, *view.effects, kit::imageOf(material),
                         {.position = view.grid.restingPosition(material), .scale = pictureScale, .alpha = 0});
    engine::Scope& scope = picture->scope();
    // The two axes ease differently, which bends the path instead of drawing a straight line.
    scope.transition(picture, {.x = target.x, .time = moveTime, .delay = start, .easing = Ease::inOutBack});
    scope.transition(picture, {.y = target.y, .time = moveTime, .delay = start});
    scope.transition(picture, {.alpha = 1, .time = fadeTime, .delay = start});
    scope.transition(picture,
                     {.alpha = 0, .time = fadeTime, .delay = start + fadeOutDelay, .onComplete = [&flown = *picture] {
                          // Each picture removes itself once it is invisible, so the shared
                          // effects group does not fill up.
                          flown.remove();
                      }});
    view.ui.sound.playAfter(kit::Fx::zoomIn01, start);
}

}  // namespace

Millis playCraftEffect(BackpackView& view, const model::Ingredients& ingredients, Action onReveal) {
    // The left side must be showing an ItemPanel when this is called.
    ItemPanel& panel = *view.descriptors.panel<ItemPanel>(Side::left);
    kit::ItemIcon& icon = *panel.itemIconGroup;
    panel.toFront();
    icon.toFront();

    // Starting one step below zero puts the first launch at 0. Three pictures leave at 0, 300 and
    // 600 ms, the glow starts at 600 and the result is 2900 ms. With no pictures the glow start
    // stays at -300 and the result is 2000 ms.
    Millis lastStart = -spawnSpacing;
    for (const LootDrop material : picturesOf(ingredients, view.ui.random)) {
        lastStart += spawnSpacing;
        flyIngredient(view, material, icon.localToContent(), lastStart);
    }
    // The glow starts as the last picture sets off: without pictures, as one would have set off before the craft.
    const Millis glowStart = lastStart;
    view.ui.sound.playAfter(kit::Fx::recipeCraft01, glowStart);
    revealGlow(view.ui, icon,
               {.rootObject = icon.itemRecipe,
                .delay = glowStart,
                .rootSwellTime = recipeSwellTime,
                .onReveal = std::move(onReveal)});
    return glowStart + glowTime;
}

}  // namespace backpack
