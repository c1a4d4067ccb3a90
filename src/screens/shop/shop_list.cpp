/*
 * Fills the board with the shop's rows and slides them in and out to the sound of a crank.
 * `loadShopList` does not clear earlier rows, so an old list has to leave through
 * `slideShopRowsOut` before the next is loaded and shown with `showShopRows`.
 */
#include "screens/shop/shop_list.h"

#include "kit/game_ui.h"
#include "model/purchases.h"
#include "screens/shop/shop_row.h"

namespace shop {
namespace {

constexpr double topGap = 8;
constexpr double boardGap = 3;
constexpr double endMarkerDrop = 53;

}  // namespace

ShopList::ShopList(Group& parent, GameUi& ui, Buy onRowPressed)
    : BoardList(parent, ui), ui_(ui), onRowPressed_(std::move(onRowPressed)) {}

void ShopList::loadShopList(kit::ShopList kind) {
    const double plankHeight = ui_.nh(ui_.art.size({"dungeonMenu", "woodPlank_color"}).y);
    double y = ui_.nh(topGap) + plankHeight / 2;
    // Keeps this value when no entry qualifies, so an empty list ends right at the top gap.
    double endMarkerY = ui_.nh(topGap);
    for (const StoreKey key : model::allOf<StoreKey>) {
        const StorePriceEntry& entry = ui_.tuning.storePrices[key];
        // A row needs a loaded entry, the kind of money this list is for, and goods still for
        // sale.
        if (!entry.loaded || isRealMoney(key) != (kind == kit::ShopList::currency) ||
            !model::isForSale(ui_.playerInfo, entry)) {
            continue;
        }
        const Ref<Group> row = addRow(y);
        addPlank(*row);
        buildShopRow(ui_, *row, entry);
        addRowButton(*row, [this, key] { onRowPressed_(key); });
        endMarkerY = y + endMarkerDrop;
        y += plankHeight + ui_.nh(boardGap);
    }
    addSpacer(endMarkerY);
    placeRowsBelow();
}

void ShopList::showShopRows(Action onArrived) {
    slideInRows(0ms, std::move(onArrived));
    scrollTo(0, crankTime());
    ui_.sound.crank(crankTime());
}

Millis ShopList::slideShopRowsOut() {
    const Millis total = slideOutRows([this] { removeRows(); });
    scrollTo(0, total);
    // Delayed so that sound and movement end together: with 900 ms of sliding and 400 ms of crank,
    // it starts at 500 ms.
    scope().after(total - crankTime(), [this, time = crankTime()] { ui_.sound.crank(time); });
    return total;
}

}  // namespace shop
