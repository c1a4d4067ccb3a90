// The type faces, and the measurements that text layout needs of whoever draws them.
#pragma once

#include "engine/geometry.h"

namespace engine {

enum class Face {
    game,         ///< "dunMarrow2"
    gameOutline,  ///< "dunMarrow2s": the game face stroked, with the same advances
    system,
    systemBold,
};

/// Measurements at font size 1. They do not depend on the window, so layouts are the same at every scale.
class Fonts {
public:
    virtual ~Fonts() = default;

    virtual double advance(Face face, char32_t character) = 0;
    virtual double lineHeight(Face face) = 0;
    /// Whether some face holds a glyph for it; one that none holds is drawn as a box.
    virtual bool canDraw(char32_t /*character*/) { return true; }
    /// What a character's glyph covers, from the pen at the top of its line; a stroked face gives the box of the face
    /// it strokes, so that a mark stands in the same place in both.
    virtual Box ink(Face face, char32_t character) { return {0, 0, advance(face, character), lineHeight(face)}; }
};

}  // namespace engine
