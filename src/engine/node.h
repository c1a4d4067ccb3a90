// The display tree: what every display object has, and the groups that own them.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/input.h"
#include "engine/paint.h"
#include "engine/ref.h"

namespace engine {

class Group;
class Painter;
class Scope;
class Stage;

/// A display object. It is made by Group::add, lives until it or an ancestor is removed, and is held by Ref.
class Node {
public:
    /// Position of the anchor in the parent.
    double x = 0;
    double y = 0;
    double xScale = 1;
    double yScale = 1;
    /// Degrees, clockwise.
    double rotation = 0;
    /// Multiplies into all descendants.
    double alpha = 1;
    /// In fractions of the object's size. A group has one only with `anchorChildren`.
    Vec2 anchor{0.5, 0.5};
    bool isVisible = true;
    /// Takes touches even while invisible or fully transparent itself (but not inside a hidden group).
    bool isHitTestable = false;
    std::optional<Mask> mask;
    /// A touch goes to the frontmost object under the finger, then to its ancestors, then to the objects behind,
    /// until a handler returns true. See Stage::setFocus for following a touch to its end.
    std::function<bool(const TouchEvent&)> onTouch;

    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    Vec2 position() const { return {x, y}; }
    void setPosition(Vec2 position);
    void setScale(double scale) { xScale = yScale = scale; }
    void translate(Vec2 offset) { setPosition(position() + offset); }

    /// Before its own scale and rotation; a group's is that of the box around its children.
    Vec2 size() const { return localBounds().value_or(Box{}).size(); }
    /// The upright box around the object as displayed, in content coordinates.
    Box contentBounds() const;
    /// The same in the parent's coordinates.
    Box boundsInParent() const;
    /// A shape's local origin is its centre.
    Vec2 localToContent(Vec2 point = {}) const { return toContent()(point); }
    Vec2 contentToLocal(Vec2 point) const;
    Transform toParent() const;
    Transform toContent() const;

    void toFront();
    void toBack();
    /// Null for the root and once removed.
    Group* parent() const { return parent_; }
    Stage& stage() const { return stage_; }

    /// At once the object and its descendants stop drawing, taking touches and running timers and transitions.
    /// Safe from any callback, the object's own included, and safe twice.
    void remove();
    bool isRemoved() const { return removed_; }
    /// Whether it and all its ancestors are visible and not fully transparent.
    bool isShown() const;

    /// For timers and listeners that shall end with this object.
    Scope& scope();
    /// Stops every transition of this object where it stands, whoever started it.
    void cancelTransitions();

    /// Whether a touch on it would reach a handler of its own now.
    virtual bool takesTouches() const { return static_cast<bool>(onTouch); }
    virtual bool handleTouch(const TouchEvent& event);
    virtual Group* asGroup() { return nullptr; }
    /// Nothing for an empty group.
    virtual std::optional<Box> localBounds() const = 0;
    /// The local box outside which nothing of it shows or takes touches, if there is one.
    virtual std::optional<Box> visibleWindow() const;
    virtual void paint(Painter& painter) const = 0;

protected:
    explicit Node(Group& parent);
    explicit Node(Stage& stage);
    virtual ~Node();

    /// The local point that is placed at (x, y).
    virtual Vec2 anchorPoint() const = 0;
    /// Runs at the end of the frame in which the object was removed. Subclasses that store callbacks drop them
    /// here, since one that holds a Ref to the object would keep its shell for ever.
    virtual void dispose();

private:
    template <class>
    friend class Ref;
    friend class Group;
    friend class Stage;

    void retain() { ++handles_; }
    void release();
    void markRemoved();

    Stage& stage_;
    Group* parent_ = nullptr;
    std::unique_ptr<Scope> scope_;
    /// Starts with the one that its maker holds during construction.
    int handles_ = 1;
    bool removed_ = false;
};

/// Owns display objects and draws them in order, the last in front. Composite objects may derive from it: their
/// constructor takes the parent first, and may already add children and start transitions on `this`.
class Group : public Node {
public:
    /// Makes `anchor` apply, to the box around the children; otherwise the group's origin is at (x, y).
    bool anchorChildren = false;
    /// Cuts drawing and touches to this local box.
    std::optional<Box> clip;

    explicit Group(Group& parent) : Node(parent) {}

    /// Makes `T(*this, arguments...)` in front of the other children. In a removed group it is born removed.
    template <class T, class... Arguments>
    Ref<T> add(Arguments&&... arguments) {
        Ref<T> node = new T(*this, std::forward<Arguments>(arguments)...);
        adopt(*node);
        return node;
    }
    Ref<Group> addGroup(Vec2 position = {});

    /// Moves an object here, from this or another group, keeping its local position: in front of the other
    /// children, or to `index` (0 is the back).
    void insert(const Ref<Node>& child, std::optional<size_t> index = {});
    void removeChildren();
    /// Back to front. Copy the list before removing or reordering while walking it.
    const std::vector<Ref<Node>>& children() const { return children_; }

    Group* asGroup() final { return this; }
    std::optional<Box> localBounds() const override;
    std::optional<Box> visibleWindow() const override;
    void paint(Painter& painter) const override;

protected:
    ~Group() override;
    Vec2 anchorPoint() const override;
    void dispose() override;

private:
    friend class Node;
    friend class Stage;

    explicit Group(Stage& stage) : Node(stage) {}
    void adopt(Node& child);
    void detach(const Node& child);

    std::vector<Ref<Node>> children_;
};

}  // namespace engine
