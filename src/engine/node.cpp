/*
 * Places display objects through nested transforms, reorders them and takes them out of the tree.
 * Group::add makes an object and adopt puts it in the child list, which holds a counted handle to
 * it. Removal has two steps: remove marks the whole subtree at once, and dispose later drops
 * callbacks and child lists. An object is deleted when its last handle is released.
 */
#include "engine/node.h"

#include <algorithm>

#include "engine/painter.h"
#include "engine/scheduler.h"
#include "engine/scope.h"
#include "engine/stage.h"

namespace engine {

Node::Node(Group& parent)
    : stage_(parent.stage_), parent_(parent.removed_ ? nullptr : &parent), removed_(parent.removed_) {}

Node::Node(Stage& stage) : stage_(stage) {}

Node::~Node() = default;

void Node::release() {
    if (--handles_ == 0) {
        delete this;
    }
}

void Node::setPosition(Vec2 position) {
    x = position.x;
    y = position.y;
}

Transform Node::toParent() const {
    // The rightmost transform applies first: the anchor moves to the origin, scale and rotation
    // act around it, then it goes to (x, y).
    return Transform::place({x, y}, {xScale, yScale}, rotation) * Transform::shift(anchorPoint() * -1);
}

Transform Node::toContent() const {
    return parent_ ? parent_->toContent() * toParent() : toParent();
}

Box Node::contentBounds() const {
    return toContent()(localBounds().value_or(Box{}));
}

Box Node::boundsInParent() const {
    return toParent()(localBounds().value_or(Box{}));
}

Vec2 Node::contentToLocal(Vec2 point) const {
    return toContent().inverse().value_or(Transform{})(point);
}

void Node::toFront() {
    if (parent_) {
        parent_->insert(this);
    }
}

void Node::toBack() {
    if (parent_) {
        parent_->insert(this, 0);
    }
}

void Node::remove() {
    if (removed_) {
        return;
    }
    // Listed before detach, which drops the group's handle and might otherwise delete the object
    // in mid-call.
    stage_.removed_.emplace_back(this);
    if (parent_) {
        parent_->detach(*this);
    }
    markRemoved();
}

void Node::markRemoved() {
    removed_ = true;
    parent_ = nullptr;
    if (scope_) {
        scope_->close();
    }
    // Descendants stay in their child lists and are not listed with the stage; the top object's
    // dispose reaches them.
    if (const Group* group = asGroup()) {
        for (const Ref<Node>& child : group->children()) {
            child->markRemoved();
        }
    }
}

void Node::dispose() {
    onTouch = nullptr;
}

bool Node::isShown() const {
    return !removed_ && isVisible && alpha > 0 && (!parent_ || parent_->isShown());
}

Scope& Node::scope() {
    if (!scope_) {
        scope_ = std::make_unique<Scope>(stage_.scheduler());
        // A scope first asked for after removal starts closed, since markRemoved found none to
        // close.
        if (removed_) {
            scope_->close();
        }
    }
    return *scope_;
}

void Node::cancelTransitions() {
    stage_.scheduler().cancelTransitions(*this);
}

bool Node::handleTouch(const TouchEvent& event) {
    // A copy, since a handler may replace itself.
    const auto handler = onTouch;
    return handler && handler(event);
}

std::optional<Box> Node::visibleWindow() const {
    if (!mask || mask->picture.empty()) {
        return std::nullopt;
    }
    return mask->toObject()(Box{0, 0, 1, 1});
}

Group::~Group() = default;

Ref<Group> Group::addGroup(Vec2 position) {
    Ref<Group> group = add<Group>();
    group->setPosition(position);
    return group;
}

void Group::adopt(Node& child) {
    // Also true when the constructor removed this group: the new child was not yet in the list
    // that markRemoved walks, so it is marked here.
    if (isRemoved() || child.isRemoved()) {
        child.markRemoved();
        stage().removed_.emplace_back(child);
    } else if (child.parent_ == this && std::ranges::find(children_, Ref(child)) == children_.end()) {
        // Otherwise its constructor has already moved it.
        children_.emplace_back(child);
    }
    // Gives up the maker's handle. A new child's count goes from 1 to 2 with the Ref in add, to 3
    // with the list, and back to 2 here.
    child.release();
}

void Group::detach(const Node& child) {
    std::erase_if(children_, [&](const Ref<Node>& held) { return &*held == &child; });
}

void Group::insert(const Ref<Node>& child, std::optional<size_t> index) {
    if (!child) {
        return;
    }
    if (isRemoved()) {
        child.remove();
        return;
    }
    // `child` may be an element of the list that detach changes.
    Ref<Node> moved = child;
    if (moved->parent_) {
        moved->parent_->detach(*moved);
    }
    moved->parent_ = this;
    // Counted after detach: moving a to index 2 in [a, b, c] leaves [b, c] and gives [b, c, a].
    // Larger indices mean the front.
    const size_t place = std::min(index.value_or(children_.size()), children_.size());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(place), std::move(moved));
}

void Group::removeChildren() {
    // A copy, because each remove erases from children_.
    for (const Ref<Node>& child : std::vector(children_)) {
        child.remove();
    }
}

std::optional<Box> Group::localBounds() const {
    std::optional<Box> bounds;
    for (const Ref<Node>& child : children_) {
        if (const std::optional<Box> local = child->localBounds()) {
            const Box placed = child->toParent()(*local);
            bounds = bounds ? bounds->united(placed) : placed;
        }
    }
    return bounds;
}

std::optional<Box> Group::visibleWindow() const {
    const std::optional<Box> masked = Node::visibleWindow();
    if (masked && clip) {
        return clip->intersected(*masked);
    }
    return masked ? masked : clip;
}

Vec2 Group::anchorPoint() const {
    if (!anchorChildren) {
        return {};
    }
    const Box bounds = localBounds().value_or(Box{});
    // With left 10, width 100 and anchor.x 0.5 this gives 60. It is worked out on each call, so a
    // new child can shift the whole group.
    return {bounds.left + anchor.x * bounds.width(), bounds.top + anchor.y * bounds.height()};
}

void Group::paint(Painter& painter) const {
    for (const Ref<Node>& child : children_) {
        painter.visit(*child);
    }
}

void Group::dispose() {
    Node::dispose();
    for (const Ref<Node>& child : std::exchange(children_, {})) {
        child->dispose();
    }
}

}  // namespace engine
