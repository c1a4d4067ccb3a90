// The root of the display tree: routes touches into it, and turns it into a draw list.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/fonts.h"
#include "engine/node.h"

namespace engine {

struct DrawList;
class Scheduler;
class TextField;

struct ScreenText {
    std::string text;
    Box box;
};

class Stage {
public:
    /// `visibleArea` is in content coordinates, so its top-left corner may be negative.
    Stage(Scheduler& scheduler, Fonts& fonts, const Box& visibleArea);
    ~Stage();

    Group& root() const { return *root_; }
    const Box& visibleArea() const { return visibleArea_; }
    Scheduler& scheduler() const { return scheduler_; }
    Fonts& fonts() const { return fonts_; }

    /// Sends the rest of the present touch to this object alone, wherever the finger goes.
    void setFocus(const Ref<Node>& node) { focus_ = node; }
    void releaseFocus() { focus_ = {}; }
    bool hasFocus(const Node& node) const { return focus_.get() == &node; }
    /// Gives `target` the focus, and the touch as one that begins where the finger is now.
    void handOver(const Ref<Node>& target, const TouchEvent& event);

    void touch(TouchPhase phase, Vec2 position);
    /// Tells the focused object that its touch is cancelled, and ignores the finger until it comes down again.
    void cancelTouch();
    /// Scrolls the frontmost unlocked list under the point; positive distances show what lies further down.
    void wheel(Vec2 position, double distance);

    /// The field that takes the keyboard, or null.
    TextField* editedField() const;
    void setEditedField(const Ref<Node>& field) { editedField_ = field; }

    /// Replaces the list's content, reusing its memory.
    void draw(DrawList& list);
    /// The texts that can be seen, back to front, without their outlines and shadows.
    std::vector<ScreenText> visibleTexts() const;
    /// The on-screen boxes of the objects that would take a touch, back to front.
    std::vector<Box> touchTargets() const;
    size_t objectCount() const;

    /// A copy of the path that lives as long as the stage.
    std::string_view intern(std::string_view picture);
    /// Frees what was removed. Not to be called from inside a callback.
    void sweep();

private:
    friend class Node;
    friend class Group;

    void deliver(const TouchEvent& event);

    Scheduler& scheduler_;
    Fonts& fonts_;
    Box visibleArea_;
    std::set<std::string, std::less<>> pictures_;
    Ref<Group> root_;
    std::vector<Ref<Node>> removed_;
    Ref<Node> focus_;
    Ref<Node> editedField_;
    /// The latest event of the touch in progress.
    std::optional<TouchEvent> touch_;
};

}  // namespace engine
