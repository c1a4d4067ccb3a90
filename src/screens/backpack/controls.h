// Every button of the grid and the panels by name, so that they can be locked together and pointed at one by one.
#pragma once

#include "kit/press_button.h"
#include "screens/backpack/vocabulary.h"

namespace backpack {

class Controls {
public:
    using Handler = std::function<void(const BackpackControl&)>;

    /// They start locked.
    Controls(GameUi& ui, Handler onTap) : ui_(ui), onTap_(std::move(onTap)) {}

    /// Makes `visual` that control, with a press area centred on its origin. Built under a lock, it starts disabled.
    void add(Group& visual, const BackpackControl& control, Vec2 size, kit::ButtonOptions options = {});

    /// Unset while the control is not on the screen. Its parent is the visual.
    [[nodiscard]] Ref<kit::PressButton> find(const BackpackControl& control) const;

    void setEnabled(bool enabled);

private:
    struct Entry {
        BackpackControl control;
        Ref<kit::PressButton> button;
    };

    GameUi& ui_;
    Handler onTap_;
    std::vector<Entry> entries_;
    bool enabled_ = false;
};

}  // namespace backpack
