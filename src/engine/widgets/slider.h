// A horizontal slider from 0 to 100, skinned from a sheet.
#pragma once

#include "engine/shapes.h"

namespace engine {

struct SliderOptions {
    /// Frames 1 to 5: left end, middle, right end, fill, handle.
    Sheet sheet;
    double width = 200;
    int value = 50;
    /// Called whenever the player changes the value.
    std::function<void(int)> onChange;
};

/// Centred on its position.
class Slider : public Group {
public:
    Slider(Group& parent, SliderOptions options);

    int value() const { return value_; }
    void setValue(int value);

    bool takesTouches() const override { return true; }
    bool handleTouch(const TouchEvent& event) override;

protected:
    void dispose() override;

private:
    std::function<void(int)> onChange_;
    double travel_ = 0;
    Ref<Image> fill_;
    Ref<Image> handle_;
    int value_ = 0;
};

}  // namespace engine
