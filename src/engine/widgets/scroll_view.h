// A window on a taller group that scrolls vertically, with momentum and springy ends.
#pragma once

#include "engine/shapes.h"

namespace engine {

struct ScrollViewOptions {
    Vec2 size;
    /// Height of the content; when absent, down to the lowest edge of what content() holds.
    std::optional<double> scrollHeight;
    /// Added below the content.
    double bottomPadding = 0;
    /// Frames 1 to 3 are the top, middle and bottom of the bar that shows while the list moves.
    std::optional<Sheet> scrollBar;
};

/// Its position, and so its mask, is the window's centre. Take over a touch with Stage::handOver.
class ScrollView : public Group {
public:
    ScrollView(Group& parent, const ScrollViewOptions& options);

    /// Holds what scrolls. Its origin is the window's top-left corner while the list is at its top.
    Group& content() const { return *content_; }

    /// A locked list ignores the finger and the wheel, but not scrollTo.
    void setLocked(bool locked);
    void setScrollHeight(std::optional<double> height) { scrollHeight_ = height; }

    /// How far the list is scrolled down: 0 at its top.
    double offset() const { return -(content_->y + size_.y / 2); }
    double maxOffset() const;
    /// The offset is not limited to the list's ends. `onComplete` comes after `time`, whatever happens meanwhile.
    void scrollTo(double offset, Millis time = 0ms, std::function<void()> onComplete = {});
    /// One step of the mouse wheel.
    void scrollBy(double distance);

    bool takesTouches() const override { return !locked_; }
    bool handleTouch(const TouchEvent& event) override;
    std::optional<Box> localBounds() const override { return clip; }

private:
    void setOffset(double offset);
    void coast();
    void buildBar(const Sheet& sheet);
    void updateBar(bool moving);

    Vec2 size_;
    std::optional<double> scrollHeight_;
    double bottomPadding_;
    Ref<Group> content_;
    Ref<Group> bar_;
    std::array<Ref<Image>, 3> barParts_;
    Task timedScroll_;
    /// The finger's y while it drags the list.
    std::optional<double> fingerY_;
    /// Units a frame.
    double velocity_ = 0;
    double previousOffset_ = 0;
    bool coasting_ = false;
    bool locked_ = false;
};

}  // namespace engine
