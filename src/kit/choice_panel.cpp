/*
 * Builds a tinted box with an inset picture on it, and publishes their measures for the owner that
 * adds buttons and caption.
 */
#include "kit/choice_panel.h"

#include "kit/game_ui.h"
#include "kit/images.h"

namespace kit {
namespace {

constexpr Vec2 panelPosition{contentCentre.x, 310};
constexpr double borderShareOfScreenWidth = 0.05;
constexpr double captionHeight = 60;
constexpr Color boxTint = Color::grey(0.25);

}  // namespace

ChoicePanel::ChoicePanel(Group& parent, GameUi& ui, const Options& options) : Group(parent) {
    const ImageId inset{"inventory", "itemDescriptorBackground"};
    const double border = ui.screen.visibleArea.width() * borderShareOfScreenWidth;
    const Vec2 stretchedInset = ui.screen.stretch(ui.art.size(inset));
    insetSize = options.stretchInset ? stretchedInset : ui.art.size(inset);
    // An inset of 200 stretched to 240 gives 20; an unstretched one gives 0.
    captionShift = (insetSize.y - ui.art.size(inset).y) / 2;
    // Moving the centre down by half of `captionHeight` puts all the extra 60 below the inset,
    // with half the border on each side.
    box = Box::around({0, captionHeight / 2}, stretchedInset + Vec2{border, border + captionHeight});

    setPosition(panelPosition);
    newNineSliceImage(ui, *this, ui.art.slices("menus", "dialogueBox"),
                      {.size = box.size(), .position = box.centre(), .tint = boxTint});
    buildImageObject(ui, *this, inset, {.scaled = options.stretchInset});
}

}  // namespace kit
