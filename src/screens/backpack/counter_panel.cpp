/*
 * Fills the right-hand panel for one currency or material. The constructor adds the caption, the
 * counter's icon, a sell button where a sale exists, and a buy button. Whether a trade exists, and
 * at what price, comes from the tuning through saleOf() and purchaseOf(). The buttons only
 * register their action with the controls; the trade itself happens elsewhere, when the tap is
 * routed.
 */
#include "screens/backpack/counter_panel.h"

#include "kit/game_ui.h"
#include "model/backpack/trade.h"

namespace backpack {
namespace {

constexpr double pictureScale = 0.85;
constexpr double coinScale = 0.7;
constexpr double shopIconScale = 0.5;
/// The words stand on the body of the tag.
constexpr double sellWordsX = -28;
constexpr double buyWordsX = -23;
constexpr double sellPriceX = 72;
constexpr double buyPriceX = 36;
constexpr double buyButtonX = 37;
constexpr double captionBoxAlpha = 0.5;
constexpr double descriptionLines = 6;

}  // namespace

CounterPanel::CounterPanel(Group& parent, GameUi& ui, Controls& controls, LootDrop counter) : Card(parent, ui) {
    const std::string name(base::nameOf(counter));
    // The counter's name is the key of the title, and the name with "Text" appended is the key of
    // the description, so each counter needs both entries.
    addCaption(ui.texts[name], ui.texts[name + "Text"], captionBoxAlpha, descriptionLines);

    itemIconGroup = buildIngredient(ui, *this, counter, iconPosition());
    itemIconGroup->background->fill = colors::inventorySlotTintGrey;
    itemIconGroup->object->setScale(pictureScale);
    itemIconGroup->selectedIndicator->isVisible = true;
    // This is the full count of the record. BackpackView::showIngredientNeeds() replaces it while
    // this counter is selected, leaving out gold that is still flying.
    showCount(ui.playerInfo.inventory.count(counter));
    // The icon doubles as the way to close the panel.
    controls.add(*itemIconGroup, DescriptorAction::closeRight, slotSize);

    // A counter without a sale gets no sell button. The number on the button is the sale's
    // quantity, which is what the player receives.
    if (const std::optional<model::Trade> sale = saleOf(counter, ui.tuning.purchasedItemsVars)) {
        addSellButton(controls, sale->quantity);
    }
    addBuyButton(controls, counter);
}

void CounterPanel::addSellButton(Controls& controls, int price) {
    const Ref<DialogueButton> button =
        add<DialogueButton>(ui_, controls,
                            DialogueButtonSpec{.action = DescriptorAction::sellItem,
                                               .size = {captionBox->width, dialogueButtonHeight},
                                               .tint = colors::inventoryDialogueLightRed,
                                               .icon = kit::imageOf(LootDrop::gold),
                                               .iconScale = coinScale});
    // Goes into `backing`, which lies beneath the icon and the words.
    buildImageObject(ui_, *button->backing, {"inventory", "tags"}, {.position = {sellWordsX, 0}});
    button->addWords(ui_.texts["sell"], ui_.texts["item"], sellWordsX);
    button->addPrice(price, sellPriceX);
    // The button was made as wide as the caption box, so that it lines up below it.
    button->placeUnderCaption(*this);
}

void CounterPanel::addBuyButton(Controls& controls, LootDrop counter) {
    const std::optional<model::Trade> purchase = purchaseOf(counter, ui_.tuning.purchasedItemsVars);
    // When the counter has a purchase, the icon shows what it is paid in, at scale 0.7, and a
    // price is added below. Without one, the store icon stands there at 0.5 and no price is
    // written.
    const DialogueButtonSpec spec{
        .action = DescriptorAction::buyItem,
        .size = portraitSize,
        .tint = colors::inventorySlotFillColor,
        .icon = purchase ? kit::imageOf(purchase->paidIn) : kit::ImageId{"menus", "storeIcon"},
        .iconScale = purchase ? coinScale : shopIconScale};
    buyButtonGroup = add<DialogueButton>(ui_, controls, spec);
    buyButtonGroup->setPosition({buyButtonX, iconPosition().y});
    buildImageObject(ui_, *buyButtonGroup->backing, {"inventory", "bill"});
    const std::string what = counter == LootDrop::gold ? fmt::format("{}x", purchase->quantity) : ui_.texts["item"];
    buyButtonGroup->addWords(ui_.texts["buy"], what, buyWordsX);
    if (purchase) {
        buyButtonGroup->addPrice(purchase->price, buyPriceX);
    }
}

}  // namespace backpack
