/*
 * Holds one panel on each side above the grid, and swaps and slides them. Opening a panel removes
 * the side's old one, adds the new one to the shared group and passes it to place(). Both sides
 * start with an explanatory panel, so a side shows something from the start.
 */
#include "screens/backpack/descriptors.h"

#include "kit/game_ui.h"

namespace backpack {
namespace {

/// The sentence that says what the side shows has room for this many lines.
constexpr double emptyPanelLines = 7.5;

class EmptyPanel : public kit::Card {
public:
    EmptyPanel(Group& parent, GameUi& ui, std::string_view textKey) : Card(parent, ui) {
        addCaption(ui.texts.listEntry(textKey, 1), ui.texts.listEntry(textKey, 2), 1, emptyPanelLines);
    }
};

}  // namespace

Descriptors::Descriptors(GameUi& ui, Group& parent) : ui_(ui), group_(parent.addGroup()) {
    openEmpty(Side::left, Entrance::instant);
    openEmpty(Side::right, Entrance::instant);
}

void Descriptors::openEmpty(Side side, Entrance entrance) {
    open<EmptyPanel>(side, entrance, side == Side::left ? "openLeft" : "openRight");
}

// Decided by the kind of panel, not by a flag, so it follows whatever was opened last.
bool Descriptors::isEmpty(Side side) const {
    return static_cast<bool>(panel<EmptyPanel>(side));
}

Vec2 Descriptors::restingPosition(Side side) const {
    const double top = ui_.screen.separatorTop(1) + ui_.screen.menuSeparatorHeight / 2 +
                       kit::inventoryObjectPosition::inventoryDescriptorGap;
    // The sides are centred at a quarter and three quarters of the content width: 250 and 750 for
    // a width of 1000.
    return {kit::contentSize.x * (side == Side::left ? 0.25 : 0.75),
            top + ui_.art.size({"inventory", "itemDescriptorBackground"}).y / 2};
}

void Descriptors::place(const Ref<kit::Card>& panel, Side side, Entrance entrance) {
    panelOn(side) = panel;
    // The panel is put at its final place first; the slide then runs from an offset back to it.
    panel->setPosition(restingPosition(side));
    if (entrance == Entrance::instant) {
        return;
    }
    const bool fromLeft = side == Side::left || entrance == Entrance::equip;
    const double distance = ui_.screen.visibleArea.width() / 2;
    panel->scope().transitionFrom(panel, {.x = panel->x + (fromLeft ? -distance : distance),
                                          .alpha = fromLeft ? std::nullopt : std::optional(0.0),
                                          .time = slideTime,
                                          .easing = Ease::inOutExpo});
}

}  // namespace backpack
