/*
 * Builds the whole row once and then switches between its two looks by hiding and moving parts.
 * With no filter the three portraits stand side by side; with a filter the chosen portrait moves
 * left, next to the gear of that raider. The private show() makes that choice for the constructor
 * and for slideIn(), and it dereferences the grip, the portraits and the worn icons, so it has to
 * run after they are built.
 */
#include "screens/backpack/filter_bar.h"

#include "kit/game_ui.h"
#include "screens/backpack/grid_layout.h"

namespace backpack {
namespace {

constexpr double thumbGripX = -grid::barWidth / 2 + 12;
constexpr double portraitPitch = portraitSize.x + grid::gap;

}  // namespace

FilterBar::FilterBar(Group& parent, GameUi& ui, Controls& controls, const Ref<engine::ScrollView>& scrollView)
    : Group(parent), ui_(ui), controls_(controls), scrollView_(scrollView) {
    y = grid::filterBarY;
    buildSlotPanel(ui, *this, {.size = {grid::barWidth, slotSize.y}, .tint = colors::inventorySlotFillColor});
    thumbGrip_ = buildImageObject(ui, *this, {"inventory", "thumbGrip"}, {.position = {thumbGripX, 0}});
    for (const Raider raider : base::allOf<Raider>) {
        portraits_[raider] = add<Portrait>(ui, raider, colors::inventorySlotFillColor);
        controls.add(*portraits_[raider], raider, portraitSize, {.scrollView = scrollView});
    }
    for (const GearCategory category : base::allOf<GearCategory>) {
        rebuildWornIcon(category);
    }
    show(std::nullopt);
}

void FilterBar::slideIn(std::optional<Raider> filter) {
    show(filter);
    x = grid::barWidth;
    scope().transition(this, {.x = 0, .time = slideTime, .easing = Ease::inOutExpo});
}

void FilterBar::rebuildWornIcon(GearCategory category) {
    Ref<GridIcon>& icon = wornIcons_[category];
    // The constructor comes here with an empty Ref, so remove() has to accept one.
    icon.remove();
    icon = add<GridIcon>(ui_, wornItem(ui_.playerInfo, category));
    // Over the grid's last three columns.
    icon->x = static_cast<int>(typeOf(category)) * grid::pitch.x;
    // The new icon is another object than the one removed, so its tap has to be registered again.
    controls_.add(*icon, category, slotSize, {.scrollView = scrollView_});
}

void FilterBar::show(std::optional<Raider> filter) {
    // Midway between the grip and the weapon.
    const double chosenX = (thumbGrip_->boundsInParent().right - slotSize.x / 2) / 2 - 1;
    thumbGrip_->isVisible = filter.has_value();
    for (const Raider raider : base::allOf<Raider>) {
        const bool chosen = filter == raider;
        Portrait& portrait = *portraits_[raider];
        // Without a filter, raider 0 stands one pitch left of the centre, 1 on it and 2 one pitch
        // right.
        portrait.x = chosen ? chosenX : (static_cast<int>(raider) - 1) * portraitPitch;
        portrait.isVisible = chosen || !filter;
        portrait.indicator->isVisible = chosen;
    }
    for (const GearCategory category : base::allOf<GearCategory>) {
        // An empty filter equals no raider, so all worn icons hide.
        wornIcons_[category]->isVisible = filter == raiderOf(category);
    }
}

}  // namespace backpack
