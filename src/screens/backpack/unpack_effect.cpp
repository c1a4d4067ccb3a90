/*
 * Plays the unpacking as one timeline of delayed transitions, all set up in a single call. The
 * icon and the panel already stand in their final state; their parts are hidden or dimmed and then
 * animated from a starting look back to what they are. Counted from the call, the slot's icon
 * starts at 800 ms, the sparkles at 1300 ms and the panel at 2500 ms. The recipe's flight is the
 * exception: it is started by the list's scroll to the top.
 */
#include "screens/backpack/unpack_effect.h"

#include <cmath>

#include "kit/game_ui.h"
#include "kit/twinkle_flight.h"
#include "screens/backpack/item_panel.h"

namespace backpack {
namespace {

// From the tap.
constexpr Millis slotTime = 800ms;
constexpr Millis particleTime = 1300ms;
constexpr Millis panelTime = 2500ms;
constexpr Millis endTime = 3500ms;

// About 4.84 ms for each unit, so an offset of 310 takes 1500 ms. Below an offset of about 21 the
// least time applies.
constexpr Millis scrollTimePerUnit = Millis(300) / 62;
constexpr Millis leastScrollTime = 100ms;

constexpr double recipeScale = 0.7;
constexpr double recipeScaleUp = 1.2;
constexpr Millis recipeMoveTime = 800ms;
constexpr Millis recipeFadeTime = 200ms;

constexpr double zoomStartScale = 0.2;
constexpr Millis zoomTime = 200ms;
constexpr Millis slotPictureDelay = 500ms;
constexpr Millis panelPictureDelay = 800ms;
constexpr Millis textDelayGap = 100ms;
constexpr Millis portraitDelay = 500ms;
constexpr Millis craftButtonDelay = 600ms;
constexpr Millis trashButtonDelay = 700ms;
constexpr double waitingCaptionAlpha = 0.25;

/// Hides the node until its transition starts.
void reveal(const Ref<Node>& node, engine::Transition from) {
    // A part that the item lacks is null and is skipped, so callers need not check.
    if (node) {
        node->isVisible = false;
        from.onStart = [&shown = *node] { shown.isVisible = true; };
        node->scope().transitionFrom(node, std::move(from));
    }
}

void popIn(const Ref<Node>& node, Millis at) {
    reveal(node, {.scale = zoomStartScale, .alpha = 0, .time = zoomTime, .delay = at, .easing = Ease::outBack});
}

void fadeIn(const Ref<Node>& node, Millis at) {
    reveal(node, {.alpha = 0, .time = textDelayGap, .delay = at});
}

/// First the background, then the pictures on it, then the raider's mark.
void revealIcon(kit::ItemIcon& icon, Millis at, Millis pictureDelay) {
    reveal(icon.itemBackground, {.scale = zoomStartScale, .time = zoomTime, .delay = at, .easing = Ease::outCubic});
    // A foreground that is hidden already must stay out of this, as `reveal` would show it in the
    // end.
    if (icon.itemForeground->isVisible) {
        popIn(icon.itemForeground, at + pictureDelay);
    }
    popIn(icon.itemRecipe, at + pictureDelay);
    // Takes no time of its own: the mark appears once the pictures have popped in, at 800 + 500 +
    // 200 = 1500 ms in the slot and at 3500 ms in the panel.
    reveal(icon.itemIconInactive, {.time = 0ms, .delay = at + pictureDelay + zoomTime});
}

void revealPanel(ItemPanel& panel) {
    revealIcon(*panel.itemIconGroup, panelTime, panelPictureDelay);
    Millis at = panelTime;
    for (const Ref<Node>& part : std::initializer_list<Ref<Node>>{panel.titleText, panel.descriptionText,
                                                                  panel.statRows, panel.hitPatternStrip}) {
        // The title starts at 2600 ms, and each later part 100 ms after the one before. A missing
        // part still uses up its turn.
        at += textDelayGap;
        fadeIn(part, at);
    }
    // Does not go through `reveal`, so the box is not hidden while it waits.
    panel.scope().transitionFrom(panel.captionBox,
                                 {.alpha = waitingCaptionAlpha, .time = textDelayGap, .delay = at + textDelayGap});
    popIn(panel.unequipItemPortraitObject, panelTime + portraitDelay);
    popIn(panel.craftButtonGroup, panelTime + craftButtonDelay);
    // The last button starts at 3200 ms and is done at 3400 ms, inside the end time.
    popIn(panel.trashButtonGroup, panelTime + trashButtonDelay);
}

void flyRecipe(BackpackView& view) {
    const Ref<Image> recipe =
        buildImageObject(view.ui, *view.effects, kit::imageOf(LootDrop::recipe),
                         {.position = view.grid.restingPosition(LootDrop::recipe), .scale = recipeScale, .alpha = 0});
    engine::Scope& scope = recipe->scope();
    // Only y changes, so the recipe drops straight down. The three transitions overlap: it swells
    // and fades in during the first 200 ms of the 800 ms drop, then shrinks and fades out for 200
    // ms after landing, and is removed.
    scope.transition(
        recipe, {.y = view.grid.restingPosition(ItemSlot{0}).y, .time = recipeMoveTime, .easing = Ease::inOutExpo});
    scope.transition(recipe, {.scale = recipeScaleUp, .alpha = 1, .time = recipeFadeTime, .easing = Ease::outBack});
    scope.transition(recipe, {.scale = recipeScale,
                              .alpha = 0,
                              .time = recipeFadeTime,
                              .delay = recipeMoveTime,
                              .easing = Ease::outCubic,
                              .onComplete = [&flown = *recipe] { flown.remove(); }});
}

}  // namespace

Millis playUnpackEffect(BackpackView& view) {
    // Used without a check, so an item panel must be open on the left before the call.
    ItemPanel& panel = *view.descriptors.panel<ItemPanel>(Side::left);
    GridIcon& icon = view.grid.itemIcon(0);
    // Its gear level stays in view throughout.
    revealIcon(icon, slotTime, slotPictureDelay);
    revealPanel(panel);

    engine::ScrollView& list = view.grid.scrollView();
    list.scrollTo(0, std::max(scrollTimePerUnit * std::abs(list.offset()), leastScrollTime),
                  [&view] { flyRecipe(view); });

    // Worked out now from where the panel comes to rest, and kept by value for the sparkles that
    // start later.
    const Vec2 target = view.descriptors.restingPosition(Side::left) + panel.iconPosition();
    view.scope.after(particleTime, [&view, target] {
        twinkleFlight(view.ui, *view.effects,
                      {.emissionPointXY = view.grid.restingPosition(ItemSlot{0}), .destinationPointXY = target});
    });
    // The moment at which the raider's mark appears in the panel, the last thing on the timeline.
    return endTime;
}

}  // namespace backpack
