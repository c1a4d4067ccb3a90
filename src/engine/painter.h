// Walks the display tree and writes what shows of it into a draw list.
#pragma once

#include "engine/draw_list.h"
#include "engine/shapes.h"

namespace engine {

/// Objects hand it their items in their own coordinates and colours; it applies their ancestors' placement,
/// opacity and masks, and drops what cannot be seen.
class Painter {
public:
    Painter(DrawList& list, const Box& visibleArea);

    void visit(const Node& node);

    void add(DrawQuad quad, BlendMode blendMode);
    void add(DrawDisc disc, BlendMode blendMode);
    /// `extent` is the local box that the line covers.
    void add(DrawText text, const Box& extent, BlendMode blendMode);

private:
    struct State {
        Transform transform;
        double alpha = 1;
        size_t clip = 0;
    };

    /// Whether anything of the node can still show.
    bool narrowClip(const Node& node, const Box& window);
    bool shows(const Box& contentBox) const;

    DrawList& list_;
    State state_;
};

}  // namespace engine
