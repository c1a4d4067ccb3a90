/*
 * Builds the squares of the backpack screen and repaints them as the state changes. A `GridIcon`
 * copies its raider and worn state from the item, and `showTint` later picks fills and filters by
 * them and fades the filters through `fadeFilter`. A `CounterSlot` switches between a plain and a
 * needed count, and each of these looks sets fills, alpha and filter afresh, so either can follow
 * the other. Counts are placed by their centre, which is why their labels pass through
 * `centreLayers`.
 */
#include "screens/backpack/slots.h"

#include "kit/game_ui.h"

namespace backpack {
namespace {

using engine::Filter;
using model::IconTint;

/// The centre of the gear level by its number of digits, which leaves the longer numbers clear of the corner.
constexpr std::array<double, 3> gearLevelX{19, 13, 9};
constexpr double gearLevelY = -20;
constexpr double gearLevelFontSize = 20;
constexpr int litMarkOffset = 4;
constexpr Vec2 indicatorMargin{6, 6};

constexpr Millis tintTime = 400ms;
constexpr Color dimmedFill = Color::grey(0.5);
constexpr Color dimmedRecipeFill = Color::grey(0.2);
constexpr base::EnumMap<Raider, Color> raiderTint{{{0.4, 0.2, 0.2}, {0.2, 0.4, 0.2}, {0.2, 0.2, 0.4}}};

constexpr double noneHeldAlpha = 0.25;
constexpr double neededAlpha = 0.75;
constexpr int currencySlotFrame = 2;
/// The centres of a count of one digit, and of the needed count.
constexpr Vec2 heldCountPosition{20, 20};
// For each digit after the first: 120 has two more, so its centre moves from 20 to 10.
constexpr double heldCountDigitShift = 5;
constexpr Vec2 neededCountPosition{-24, -20};

void centreLayers(kit::Label& label) {
    for (const Ref<Node>& layer : label.children()) {
        layer->anchor = {0.5, 0.5};
    }
}

// The best level is orange in full colour and a medium orange under monotone; under any other tint
// it is as dark as the rest.
Color gearLevelColor(IconTint tint, bool isBest) {
    if (tint == IconTint::saturated) {
        return isBest ? colors::orangeText : colors::greyText;
    }
    return isBest && tint == IconTint::monotone ? colors::orangeMediumText : colors::greyDarkText;
}

}  // namespace

Ref<kit::NineSlice> buildSlotPanel(GameUi& ui, Group& parent, const kit::NineSliceOptions& options) {
    return newNineSliceImage(ui, parent, ui.art.slices("inventory", "inventorySlot"), options);
}

Ref<Image> buildSelectionMark(GameUi& ui, Group& parent) {
    return buildImageObject(ui, parent, {"inventory", "iconInventorySelected"});
}

void lightRaiderMark(GameUi& ui, kit::ItemIcon& icon, Raider raider) {
    icon.itemIconInactive->setFrame(
        ui.art.frame({"inventory", "iconInventoryEquipped", base::numberOf(raider) + litMarkOffset}));
}

GridIcon::GridIcon(Group& parent, GameUi& ui, const InventoryItem& item)
    : ItemIcon(parent, ui, item), raider_(item.character), equipped_(item.equipped) {
    // The worn mark is lit once, here. `showTint` leaves it alone, so it keeps its look under
    // every tint.
    if (equipped_) {
        lightRaiderMark(ui, *this, raider_);
    }
    const std::string gearLevel = std::to_string(item.gearLevel);
    itemGearLevelText =
        textWithEffects(ui, *this,
                        {.text = gearLevel,
                         .position = {gearLevelX.at(std::min(gearLevel.size(), gearLevelX.size()) - 1), gearLevelY},
                         .fontSize = gearLevelFontSize,
                         .color = colors::greyText});
    selectedIndicator = buildSelectionMark(ui, *this);
    selectedIndicator->isVisible = false;
}

void GridIcon::showTint(IconTint tint, bool isBest) {
    // Comes before the early return, since an item can gain or lose the best level while its tint
    // stays the same.
    itemGearLevelText->setColor(gearLevelColor(tint, isBest));
    // Stores the new tint and compares the old one. An icon starts out saturated, so a first call
    // with that tint starts no fade.
    if (std::exchange(fillEffect_, tint) == tint) {
        return;
    }
    const bool normal = tint == IconTint::saturated;
    const bool tinted = tint == IconTint::monotone;
    const Filter grey = Filter::desaturate(normal ? 0 : 1);
    for (const Ref<Image>& picture : {itemBackground, itemForeground}) {
        // Under monotone the red raider's pictures keep their full fill, while those of the other
        // raiders are dimmed to half grey.
        picture->fill = normal || (tinted && raider_ == Raider::red) ? Color{} : dimmedFill;
        fadeFilter(picture, tinted ? Filter::monotone(raiderTint[raider_]) : grey);
    }
    if (itemRecipe) {
        itemRecipe->fill = normal ? Color{} : dimmedRecipeFill;
        fadeFilter(itemRecipe, grey);
    }
    // An unworn item's mark stays in full colour under monotone, unlike the pictures and the
    // recipe.
    if (!equipped_) {
        itemIconInactive->fill = normal || tinted ? Color{} : dimmedFill;
        fadeFilter(itemIconInactive, tinted ? Filter::desaturate(0) : grey);
    }
}

void GridIcon::fadeFilter(const Ref<Image>& image, const Filter& filter) {
    // On the way back to full colour it is the present filter that fades.
    if (filter.amount > 0) {
        // The new kind and colour take over at once, but at the amount the image has now, so the
        // fade starts from what is on screen. From an amount of 0 the change of kind cannot be
        // seen.
        image->filter = {filter.kind, image->filter.amount, filter.color};
    }
    scope().transition(image, {.filterAmount = filter.amount, .time = tintTime, .easing = Ease::outExpo});
}

Portrait::Portrait(Group& parent, GameUi& ui, Raider raider, Color frameTint) : Group(parent) {
    buildSlotPanel(ui, *this, {.size = portraitSize, .tint = frameTint});
    buildImageObject(ui, *this, {"inventory", "portraitBanner", base::numberOf(raider)});
    indicator = newNineSliceImage(ui, *this, ui.art.slices("inventory", "iconInventorySelected"),
                                  {.size = portraitSize + indicatorMargin});
}

void showHeldCount(kit::Label& quantity, int held) {
    const std::string text = std::to_string(held);
    centreLayers(quantity);
    quantity.setText(text);
    quantity.setPosition(heldCountPosition - Vec2{heldCountDigitShift * static_cast<double>(text.size() - 1), 0});
}

CounterSlot::CounterSlot(Group& parent, GameUi& ui, LootDrop counter, Background look)
    : IngredientSlot(parent, ui, counter), greysWhenNone_(ui.tuning.inputVars.useAdvancedGraphicsFeatures) {
    // Only a currency in its own look gets this frame and no tint; a material is tinted grey in
    // either look.
    if (look == Background::own && !model::isMaterial(counter)) {
        background->setFrame(ui.art.frame({"inventory", "inventorySlot", currencySlotFrame}));
    } else {
        plainTint_ = colors::inventorySlotTintGrey;
    }
    centreLayers(*quantityNeeded);
    quantityNeeded->setPosition(neededCountPosition);
    // Has to come after the choice above, as it reads `plainTint_`. It also hides the needed count
    // until `showNeededCount` asks for it.
    showPlainCount(ui.playerInfo.inventory.count(counter));
}

void CounterSlot::showPlainCount(int held) {
    showHeldCount(*quantity, held);
    quantityNeeded->isVisible = false;
    background->fill = plainTint_.value_or(Color{});
    object->fill = {};
    object->alpha = held > 0 ? 1 : noneHeldAlpha;
    object->filter = held == 0 && greysWhenNone_ ? Filter::greyscale() : Filter{};
}

void CounterSlot::showNeededCount(int held, int needed) {
    // Exactly enough counts as met: 5 of 5 is green, 4 of 5 is red.
    const bool met = needed <= held;
    showHeldCount(*quantity, held);
    quantityNeeded->setText(std::to_string(needed));
    quantityNeeded->isVisible = true;
    quantityNeeded->setColor(met ? colors::brightGreenText : colors::brightRedText);
    background->fill = object->fill = met ? colors::inventorySlotTintGreen : colors::inventorySlotTintRed;
    object->alpha = neededAlpha;
    // A plain count of 0 may have left the picture in greyscale, which would swallow the green or
    // red.
    object->filter = {};
}

}  // namespace backpack
