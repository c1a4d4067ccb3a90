/*
 * Keeps a scrolling column of rows and slides them in from below and out again. Each row pairs a
 * group, whose `y` the slides change, with the resting place it returns to. Buttons are held in a
 * list of their own and matched to rows by their parent. Rows are added first, then slid in, and
 * `setEnabled` opens the list to input.
 */
#include "kit/board_list.h"

#include <algorithm>

#include "kit/game_ui.h"
#include "kit/geometry.h"
#include "kit/images.h"

namespace kit {
namespace {

constexpr Millis slideTime = 500ms;
// Shorter than `slideTime`, so up to five rows are moving at once.
constexpr Millis rowGap = 100ms;
constexpr double maskHeightScale = 0.84;
constexpr double spacerSize = 5;
constexpr double bottomPadding = 8;

ImageId plankImage() {
    return {"dungeonMenu", "woodPlank_color"};
}

}  // namespace

BoardList::BoardList(Group& parent, GameUi& ui)
    : ScrollView(parent, {.size = ui.screen.menuArea().size(),
                          .bottomPadding = bottomPadding,
                          .scrollBar = ui.art.sheet("dungeonMenu", "scrollBar")}),
      ui_(ui) {
    const Box area = ui.screen.menuArea();
    setPosition(area.centre());
    mask = ui.art.mask("menus", "scrollViewMask");
    mask->scale = {area.width() / mask->size.x, ui.nh(maskHeightScale)};
    setLocked(true);
}

Ref<Group> BoardList::addRow(double y) {
    return rows_.emplace_back(Row{content().addGroup({ui_.screen.visibleArea.width() / 2, y}), y}).group;
}

void BoardList::addSpacer(double y) {
    buildBoxAtPoint(*addRow(y), {}, spacerSize)->isVisible = false;
}

Ref<Image> BoardList::addPlank(Group& row) {
    return buildImageObject(ui_, row, plankImage(), {.scaled = true});
}

Ref<PressButton> BoardList::addRowButton(Group& row, Action action) {
    Ref<PressButton> button = makeButton(ui_, row,
                                         {.action = std::move(action),
                                          .size = ui_.screen.stretch(ui_.art.size(plankImage())),
                                          .position = Vec2{},
                                          .sound = woodSound,
                                          .scrollView = this});
    // Also holds for a button added after `setEnabled(true)`: it stays off until the next such
    // call.
    button->setEnabled(false);
    buttons_.push_back(button);
    return button;
}

Ref<PressButton> BoardList::rowButton(std::size_t index) const {
    // Compared by parent and not by index, because rows may lack a button and `moveRowToEnd`
    // reorders them. `index` must be below `rowCount()`.
    const auto button = std::ranges::find(buttons_, &row(index), [](const auto& each) { return each->parent(); });
    return button != buttons_.end() ? *button : Ref<PressButton>();
}

void BoardList::removeRows() {
    content().removeChildren();
    rows_.clear();
    buttons_.clear();
}

void BoardList::moveRowToEnd(std::size_t index) {
    // Stops short of the last row, which is taken to be the spacer. With A, B, C and a spacer,
    // moving 0 gives B, A, C and then B, C, A. Heights are swapped before groups, so each place
    // keeps its `y` and its `restingY`.
    for (; index + 2 < rows_.size(); ++index) {
        std::swap(rows_[index].group->y, rows_[index + 1].group->y);
        std::swap(rows_[index].group, rows_[index + 1].group);
    }
}

void BoardList::setEnabled(bool enabled) {
    setLocked(!enabled);
    for (const Ref<PressButton>& button : buttons_) {
        button->setEnabled(enabled);
    }
}

void BoardList::placeRowsBelow() {
    for (const Row& row : rows_) {
        // A slide still running would go on moving the row away from where it is parked.
        row.group->cancelTransitions();
        row.group->y = row.restingY + ui_.screen.visibleArea.height();
    }
}

void BoardList::slideInRows(Millis leadIn, Action onArrived) {
    placeRowsBelow();
    Millis delay = leadIn;
    for (const Row& row : rows_) {
        // Added before use, so even the first row waits 100 ms beyond `leadIn`; the third starts
        // at 300 ms and arrives at 800 ms.
        delay += rowGap;
        scope().transition(row.group, {.y = row.restingY,
                                       .time = slideTime,
                                       .delay = delay,
                                       .easing = engine::Ease::outQuad,
                                       .onComplete = &row == &rows_.back() ? onArrived : Action()});
    }
}

Millis BoardList::slideOutRows(Action onGone) {
    Millis delay{0};
    for (auto row = rows_.rbegin(); row != rows_.rend(); ++row) {
        delay += rowGap;
        // Rows may still be rising; they sink from wherever they are.
        row->group->cancelTransitions();
        scope().transition(row->group, {.y = row->restingY + ui_.screen.visibleArea.height(),
                                        .time = slideTime,
                                        .delay = delay,
                                        .easing = engine::Ease::inQuad,
                                        .onComplete = &*row == &rows_.front() ? onGone : Action()});
    }
    // Four rows give 400 + 500 = 900 ms.
    return delay + slideTime;
}

Millis BoardList::crankTime() const {
    // With ten rows and room for four, 500 + 4 * 100 = 900 ms.
    return slideTime + rowGap * std::min<std::ptrdiff_t>(std::ssize(rows_), ui_.tuning.inputVars.boardEntrysOnScreen);
}

}  // namespace kit
