/*
 * Builds a slider from sheet images and turns touches into a whole value from 0 to 100. The
 * constructor and the touches both go through setValue, which clamps the value and places the fill
 * and the handle by it. Touches alone are reported to onChange_.
 */
#include "engine/widgets/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/stage.h"

namespace engine {
namespace {

enum SliderFrame { leftEnd = 1, middle, rightEnd, fill, handle };

constexpr int fullValue = 100;

}  // namespace

Slider::Slider(Group& parent, SliderOptions options) : Group(parent), onChange_(std::move(options.onChange)) {
    const Sheet& sheet = options.sheet;
    const Ref<Image> left = add<Image>(sheet.frame(leftEnd));
    const Ref<Image> right = add<Image>(sheet.frame(rightEnd));
    // At least 1, because handleTouch divides by it.
    travel_ = std::max(options.width - left->width - right->width, 1.0);
    left->x = -(travel_ + left->width) / 2;
    right->x = (travel_ + right->width) / 2;
    add<Image>(sheet.frame(middle))->width = travel_;

    fill_ = add<Image>(sheet.frame(fill));
    fill_->anchor.x = 0;
    fill_->x = -travel_ / 2;
    handle_ = add<Image>(sheet.frame(handle));
    // The whole strip takes the finger, as high as the handle.
    add<Rect>(Vec2{options.width, handle_->height}, Color::grey(0, 0));
    setValue(options.value);
}

void Slider::setValue(int value) {
    value_ = std::clamp(value, 0, fullValue);
    fill_->width = travel_ * value_ / fullValue;
    handle_->x = fill_->x + fill_->width;
}

bool Slider::handleTouch(const TouchEvent& event) {
    if (event.phase == TouchPhase::began) {
        stage().setFocus(this);
    } else if (!stage().hasFocus(*this)) {
        return false;
    }
    const int before = value_;
    // The middle of the strip is x = 0. With a travel of 160, a touch at x = 40 gives (0.25 + 0.5)
    // * 100 = 75.
    setValue(static_cast<int>(std::lround((contentToLocal(event.position).x / travel_ + 0.5) * fullValue)));
    // Compared after clamping, so dragging on beyond an end reports nothing more.
    if (value_ != before && onChange_) {
        onChange_(value_);
    }
    return true;
}

void Slider::dispose() {
    Group::dispose();
    onChange_ = nullptr;
}

}  // namespace engine
