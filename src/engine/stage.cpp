/*
 * Finds who receives a touch, and lists the texts and touch targets on screen, by walking the
 * display tree with its transforms and masks. touch() builds events that remember where the touch
 * began; deliver() sends them to the focused object or, without one, offers them to the objects
 * under the point until one accepts. Removed objects wait in `removed_` until sweep() disposes of
 * them, so handlers can remove objects during delivery.
 */
#include "engine/stage.h"

#include <algorithm>
#include <ranges>

#include "engine/painter.h"
#include "engine/text.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text_field.h"

namespace engine {
namespace {

/// An object as the player meets it: where it is, and the box that its ancestors' masks leave it.
struct Placed {
    Node& node;
    Transform toContent;
    // In content coordinates, as are the results of `toContent`.
    Box window;

    Box shownPart(const Box& local) const { return toContent(local).intersected(window); }

    bool covers(Vec2 point) const {
        // The point is tested in the object's own coordinates, so rotation is allowed for. A
        // transform without an inverse, such as a scale of zero, covers nothing.
        const std::optional<Transform> toLocal = toContent.inverse();
        const std::optional<Box> bounds = node.localBounds();
        return toLocal && bounds && window.contains(point) && bounds->contains((*toLocal)(point));
    }
};

/// Visits, back to front, every object that shows or takes touches though hidden.
template <class Visit>
void walk(Node& node, const Transform& outer, Box window, const Visit& visit) {
    // Returning here leaves out the whole subtree, including children that are visible themselves.
    if ((!node.isVisible || node.alpha <= 0) && !node.isHitTestable) {
        return;
    }
    const Transform toContent = outer * node.toParent();
    if (const std::optional<Box> own = node.visibleWindow()) {
        // `window` is this call's own copy, so a mask narrows the node and its descendants but not
        // its siblings.
        window = own->empty() ? Box{} : window.intersected(toContent(*own));
    }
    if (window.empty()) {
        return;
    }
    visit(Placed{node, toContent, window});
    if (const Group* group = node.asGroup()) {
        for (const Ref<Node>& child : group->children()) {
            walk(*child, toContent, window, visit);
        }
    }
}

/// Who is offered a touch, in order: each object under the finger from the front, followed by its ancestors.
std::vector<Ref<Node>> receiversAt(const Stage& stage, Vec2 point) {
    std::vector<Node*> hits;
    walk(stage.root(), {}, stage.visibleArea(), [&](const Placed& placed) {
        // A group is no hit itself; it is offered a touch only through a descendant under the
        // finger.
        if (!placed.node.asGroup() && placed.covers(point)) {
            hits.push_back(&placed.node);
        }
    });
    std::vector<Ref<Node>> receivers;
    for (Node* hit : hits | std::views::reverse) {
        for (Node* node = hit; node; node = node->parent()) {
            // With A and B in one group and B in front, the order is B, the group, the group's
            // ancestors, then A; they are not offered the touch a second time.
            if (node->takesTouches() && std::ranges::find(receivers, Ref(node)) == receivers.end()) {
                receivers.emplace_back(node);
            }
        }
    }
    return receivers;
}

// Leaves out the group itself, so objectCount() does not count the root.
size_t countBelow(const Group& group) {
    size_t count = group.children().size();
    for (const Ref<Node>& child : group.children()) {
        if (const Group* inner = child->asGroup()) {
            count += countBelow(*inner);
        }
    }
    return count;
}

}  // namespace

Stage::Stage(Scheduler& scheduler, Fonts& fonts, const Box& visibleArea)
    : scheduler_(scheduler), fonts_(fonts), visibleArea_(visibleArea), root_(new Group(*this)) {
    root_->release();
}

Stage::~Stage() {
    root_.remove();
    // Swept in the body, while the stage's members still exist for the objects being disposed of.
    sweep();
}

void Stage::handOver(const Ref<Node>& target, const TouchEvent& event) {
    focus_ = target;
    touch_ = TouchEvent{TouchPhase::began, event.position, event.position};
    // Delivers a copy, since the handler may reset `touch_` through cancelTouch(). The focus is
    // already set, so only the target gets it.
    deliver(TouchEvent(*touch_));
}

void Stage::touch(TouchPhase phase, Vec2 position) {
    if (phase == TouchPhase::began) {
        // A second press without a release first ends the earlier touch as cancelled.
        cancelTouch();
        if (TextField* field = editedField(); field && !field->contentBounds().contains(position)) {
            field->endEditing();
        }
    } else if (!touch_) {
        // Moves and releases are dropped after cancelTouch(), until the next press.
        return;
    }
    const TouchEvent event{phase, position, touch_ ? touch_->start : position};
    // Stored before delivery, so that a handler that calls cancelTouch() finds the latest
    // position, or nothing if the touch is over.
    touch_ = event.isOver() ? std::nullopt : std::optional(event);
    deliver(event);
    if (event.isOver()) {
        // Only after delivery, so that the focused object still gets the end of its touch.
        releaseFocus();
    }
}

void Stage::cancelTouch() {
    // Emptied before the handler runs, so a nested call finds nothing left to cancel.
    const std::optional<TouchEvent> last = std::exchange(touch_, std::nullopt);
    if (last && focus_) {
        deliver({TouchPhase::cancelled, last->position, last->start});
    }
    releaseFocus();
}

void Stage::deliver(const TouchEvent& event) {
    // The rest of a touch whose object has been removed goes to nobody.
    if (const Ref<Node> focused = focus_; focused != Ref<Node>()) {
        // A Ref to a removed object tests false and yet differs from an empty one, which is how
        // the two cases are told apart.
        if (focused) {
            focused->handleTouch(event);
        }
        return;
    }
    for (const Ref<Node>& receiver : receiversAt(*this, event.position)) {
        // An earlier receiver may have removed this one while handling the event.
        if (receiver && receiver->handleTouch(event)) {
            return;
        }
    }
}

void Stage::wheel(Vec2 position, double distance) {
    for (const Ref<Node>& receiver : receiversAt(*this, position)) {
        if (const Ref<ScrollView> list = receiver.as<ScrollView>()) {
            list->scrollBy(distance);
            return;
        }
    }
}

TextField* Stage::editedField() const {
    return editedField_.as<TextField>().get();
}

void Stage::draw(DrawList& list) {
    Painter(list, visibleArea_).visit(*root_);
}

std::vector<ScreenText> Stage::visibleTexts() const {
    std::vector<ScreenText> texts;
    walk(*root_, {}, visibleArea_, [&](const Placed& placed) {
        const auto* text = dynamic_cast<const Text*>(&placed.node);
        if (text && !text->isDecoration && text->isShown() && !placed.shownPart(text->inkBounds()).empty()) {
            // Clipping only decides whether a text is listed; its box is reported whole.
            // touchTargets() reports the clipped part instead.
            texts.push_back({text->text(), placed.toContent(text->inkBounds())});
        }
    });
    return texts;
}

std::vector<Box> Stage::touchTargets() const {
    std::vector<Box> targets;
    walk(*root_, {}, visibleArea_, [&](const Placed& placed) {
        if (!placed.node.takesTouches()) {
            return;
        }
        if (const Box box = placed.shownPart(placed.node.localBounds().value_or(Box{})); !box.empty()) {
            targets.push_back(box);
        }
    });
    return targets;
}

size_t Stage::objectCount() const {
    return countBelow(*root_);
}

std::string_view Stage::intern(std::string_view picture) {
    // A set never moves its strings, so views handed out earlier stay valid as pictures are added.
    const auto known = pictures_.find(picture);
    return known != pictures_.end() ? *known : *pictures_.emplace(picture).first;
}

void Stage::sweep() {
    // Freeing one object can remove others.
    while (!removed_.empty()) {
        // The list is taken out whole, because dispose() may append to `removed_` during the loop.
        for (const Ref<Node>& node : std::exchange(removed_, {})) {
            node->dispose();
        }
    }
}

}  // namespace engine
