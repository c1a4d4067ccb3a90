// The window, on a veil, in which a new player names the party.
#pragma once

#include "engine/widgets/text_field.h"
#include "kit/label.h"

namespace title {

class NameEntry : public engine::Group {
public:
    NameEntry(engine::Group& parent, kit::GameUi& ui);

    /// Adds the text field. `onEdited` comes with every end of editing.
    void askForName(kit::Action onEdited);
    /// For a platform without text fields: goes through the motions, then calls `onDone`.
    void playByItself(kit::Action onDone);

    /// The text exactly as typed. Removes the field.
    [[nodiscard]] std::string takeName();

private:
    void buildTiles();
    void onEdit(engine::EditPhase phase, const kit::Action& onEdited);
    void moveWindow(double y);
    /// Says, for a while, that a typed character cannot be drawn and so was not taken.
    void showRefusal();

    kit::GameUi& ui_;
    engine::Ref<engine::Group> window_;
    engine::Ref<engine::TextField> field_;
    engine::Ref<engine::Group> arrow_;
    /// Says what to do next. Only a desktop shows it, since a phone's keyboard speaks for itself.
    engine::Ref<kit::Label> hint_;
    engine::Task refusal_;
};

}  // namespace title
