// The masked, scrolling column of wooden rows that rise from below the screen to the sound of a crank.
#pragma once

#include <vector>

#include "engine/widgets/scroll_view.h"
#include "kit/press_button.h"

namespace kit {

/// Fills a menu screen between the title banner and the status bar. It starts disabled.
class BoardList : public engine::ScrollView {
public:
    /// How long the list takes to scroll where it is sent when no other time is asked for.
    static constexpr Millis defaultScrollTime = 400ms;

    BoardList(Group& parent, GameUi& ui);

    /// An empty row, centred across the list, that rests `y` below its top edge.
    Ref<Group> addRow(double y);
    /// An invisible last row that lets the list scroll a little further. It moves and counts like any other.
    void addSpacer(double y);
    /// Lays a plank into `row`, as wide as the list.
    Ref<Image> addPlank(Group& row);
    /// Makes the whole row a wooden button that hands a moving finger to the list. It starts disabled.
    Ref<PressButton> addRowButton(Group& row, Action action);
    void removeRows();
    /// Moves a row, counted from 0, to just above the spacer; those that were below it each move up one place.
    void moveRowToEnd(std::size_t index);

    [[nodiscard]] std::size_t rowCount() const { return rows_.size(); }
    [[nodiscard]] Group& row(std::size_t index) const { return *rows_[index].group; }
    /// Unset for a row without one.
    [[nodiscard]] Ref<PressButton> rowButton(std::size_t index) const;

    /// The scrolling, and the buttons made by `addRowButton`.
    void setEnabled(bool enabled);

    /// Parks every row one screen height below its place.
    void placeRowsBelow();
    /// The rows rise from below one after another, top first, once `leadIn` has passed.
    void slideInRows(Millis leadIn, Action onArrived = {});
    /// The rows sink one after another, bottom first. Returns the time until the last has gone.
    Millis slideOutRows(Action onGone = {});
    /// How long the rows that fit on the screen take to slide, which is how long the crank should sound.
    [[nodiscard]] Millis crankTime() const;

private:
    struct Row {
        Ref<Group> group;
        double restingY = 0;
    };

    GameUi& ui_;
    std::vector<Row> rows_;
    std::vector<Ref<PressButton>> buttons_;
};

}  // namespace kit
