/*
 * Walks the tree depth first and fills the draw list from back to front. visit carries transform,
 * opacity and clip in state_ and calls the node's paint, which for a plain Group visits the
 * children in turn. The add methods apply that state to an item and drop it if it is transparent
 * or outside the clip. Items refer to clips by index, so a narrower clip is appended and the
 * earlier ones stay as they are.
 */
#include "engine/painter.h"

#include <algorithm>

#include "engine/stage.h"

namespace engine {

Painter::Painter(DrawList& list, const Box& visibleArea) : list_(list) {
    list_.visibleArea = visibleArea;
    list_.clips.assign(1, DrawClip{visibleArea});
    list_.items.clear();
}

void Painter::visit(const Node& node) {
    if (!node.isVisible || node.alpha <= 0) {
        return;
    }
    const State outer = state_;
    state_.transform = outer.transform * node.toParent();
    state_.alpha *= std::min(node.alpha, 1.0);
    const std::optional<Box> window = node.visibleWindow();
    if (!window || narrowClip(node, *window)) {
        node.paint(*this);
    }
    // Siblings start again from the parent's state.
    state_ = outer;
}

bool Painter::narrowClip(const Node& node, const Box& window) {
    DrawClip clip = list_.clips[state_.clip];
    clip.box = clip.box.intersected(state_.transform(window));
    if (window.empty() || clip.box.empty()) {
        return false;
    }
    if (node.mask && !node.mask->picture.empty()) {
        // From content coordinates to picture fractions. A mask squeezed to nothing has no inverse
        // and hides the node.
        const std::optional<Transform> toPicture = (state_.transform * node.mask->toObject()).inverse();
        if (!toPicture) {
            return false;
        }
        // Of more than two nested masks the outermost keep only their boxes.
        clip.masks[1] = clip.masks[0];
        clip.masks[0] = {node.stage().intern(node.mask->picture), *toPicture};
    }
    // Nodes whose window cuts nothing off share the outer clip's entry.
    if (clip != list_.clips[state_.clip]) {
        state_.clip = list_.clips.size();
        list_.clips.push_back(clip);
    }
    return true;
}

bool Painter::shows(const Box& contentBox) const {
    return !list_.clips[state_.clip].box.intersected(contentBox).empty();
}

void Painter::add(DrawQuad quad, BlendMode blendMode) {
    quad.topColor.a *= state_.alpha;
    quad.bottomColor.a *= state_.alpha;
    // Both ends must be transparent, as a gradient may fade out on one side.
    if (quad.topColor.a <= 0 && quad.bottomColor.a <= 0) {
        return;
    }
    for (Vec2& corner : quad.corners) {
        corner = state_.transform(corner);
    }
    // Measured after the transform, so a turned quad is tested as it lies on screen.
    Box extent = Box::at(quad.corners[0], {});
    for (const Vec2 corner : quad.corners) {
        extent = extent.united(Box::at(corner, {}));
    }
    if (shows(extent)) {
        list_.items.push_back({quad, blendMode, state_.clip});
    }
}

void Painter::add(DrawDisc disc, BlendMode blendMode) {
    disc.color.a *= state_.alpha;
    disc.transform = state_.transform * disc.transform;
    if (disc.color.a > 0 && shows(disc.transform(Box::around({}, {2 * disc.radius, 2 * disc.radius})))) {
        list_.items.push_back({disc, blendMode, state_.clip});
    }
}

void Painter::add(DrawText text, const Box& extent, BlendMode blendMode) {
    text.color.a *= state_.alpha;
    text.transform = state_.transform * text.transform;
    // The extent is in the node's coordinates, not the text's, so text.transform stays out of it.
    if (text.color.a > 0 && shows(state_.transform(extent))) {
        list_.items.push_back({std::move(text), blendMode, state_.clip});
    }
}

}  // namespace engine
