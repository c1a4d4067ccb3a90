// The yardstick for drawing: what GL alone takes for about as much as a screen of the game holds.
#pragma once

#include "host/video/gl_surface.h"

namespace bench {

/// Blends three full-screen and 300 tile-sized textured quads, in one call from a buffer that is filled once.
class BareLoop {
public:
    /// On the desktop its window shows at once.
    explicit BareLoop(host::PixelSize size, host::GlSurface::Place place = host::GlSurface::Place::offscreen);

    void makeCurrent() const { surface_.makeCurrent(); }
    /// Returns when the pixels are finished.
    void draw() const;
    /// Draws into its window and swaps, as a game does.
    void present() const;

private:
    static void drawQuads();

    host::GlSurface surface_;
};

}  // namespace bench
