// Draws a driven game as its window would, on no screen.
#pragma once

#include <GLES2/gl2.h>

#include "bench/staging.h"
#include "host/video/gl_surface.h"
#include "host/video/renderer.h"

namespace bench {

class Easel {
public:
    explicit Easel(app::App& app) : app_(app), renderer_(app.dataDirectory(), app.fonts(), app.log()) {}

    void makeCurrent() const { surface_.makeCurrent(); }

    /// From the display tree to finished pixels. Returns the number of draw calls.
    int draw() {
        app_.engine().stage().draw(list_);
        const int drawCalls = renderer_.draw(list_, screenSize);
        renderer_.rehearse();
        glFinish();
        return drawCalls;
    }

private:
    app::App& app_;
    host::GlSurface surface_{host::GlSurface::Place::offscreen, screenSize};
    host::Renderer renderer_;
    engine::DrawList list_;
};

}  // namespace bench
