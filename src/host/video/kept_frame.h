// The frame last drawn, kept in a texture of its own: what a surface holds after it has been shown is undefined, so
// only a kept copy lets the next frame paint no more than what has changed.
#pragma once

#include "engine/geometry.h"
#include "host/video/bitmap.h"

namespace host {

/// Needs its GL context to be current. The texture ends with the context.
class KeptFrame {
public:
    /// Takes the size of the surface, and loses its picture when that changes.
    void resize(PixelSize size);
    /// Copies these pixels, whole ones from the surface's top-left corner, from the surface as it is now.
    void keep(const engine::Box& area) const;

    [[nodiscard]] unsigned texture() const { return texture_; }

private:
    unsigned texture_ = 0;
    PixelSize size_;
};

}  // namespace host
