/*
 * Keeps a list of buttons under their control names, so that one call locks them all and a lookup
 * finds one.
 */
#include "screens/backpack/controls.h"

#include <algorithm>

namespace backpack {

void Controls::add(Group& visual, const BackpackControl& control, Vec2 size, kit::ButtonOptions options) {
    // Replaces any action, size or position that the caller put in `options`.
    options.action = [this, control] { onTap_(control); };
    options.size = size;
    options.position = Vec2{};
    const Ref<kit::PressButton> button = makeButton(ui_, visual, std::move(options));
    button->setEnabled(enabled_);

    // Panels come and go, so entries whose button has gone are dropped before each addition.
    std::erase_if(entries_, [](const Entry& entry) { return !entry.button; });
    entries_.push_back({control, button});
}

Ref<kit::PressButton> Controls::find(const BackpackControl& control) const {
    const auto found =
        std::ranges::find_if(entries_, [&](const Entry& entry) { return entry.button && entry.control == control; });
    return found != entries_.end() ? found->button : Ref<kit::PressButton>{};
}

void Controls::setEnabled(bool enabled) {
    enabled_ = enabled;
    for (const Entry& entry : entries_) {
        entry.button->setEnabled(enabled);
    }
}

}  // namespace backpack
