#include "host/video/gl_surface.h"

#include <EGL/egl.h>
#include <SDL.h>
#include <fmt/core.h>

#include <stdexcept>
#include <string_view>

#include "host/muted_error_stream.h"

namespace host {
namespace {

[[noreturn]] void failWithoutGl() {
    throw std::runtime_error(fmt::format("OpenGL ES 2 is not available: {}", SDL_GetError()));
}

SDL_Window* createWindow(GlSurface::Place place, PixelSize size) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN;
    if (place == GlSurface::Place::desktop) {
        flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    }
    const auto create = [&] {
        return SDL_CreateWindow("Dunmarrow", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                                flags);
    };
    SDL_Window* window = create();
    if (window == nullptr && place == GlSurface::Place::desktop) {
        // A desktop without EGL still has GLX; its window only keeps no picture between frames.
        SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "0");
        window = create();
    }
    if (window == nullptr) {
        failWithoutGl();
    }
    return window;
}

/// A shown window's picture is lost unless EGL is asked to preserve it, which costs a software renderer nothing.
bool preservePicture(GlSurface::Place place) {
    const EGLDisplay display = eglGetCurrentDisplay();
    const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
    if (display == EGL_NO_DISPLAY || surface == EGL_NO_SURFACE) {
        return false;
    }
    if (place == GlSurface::Place::offscreen) {
        // A surface that is never shown is never swapped.
        return true;
    }
    EGLint behaviour = 0;
    return eglSurfaceAttrib(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED) == EGL_TRUE &&
           eglQuerySurface(display, surface, EGL_SWAP_BEHAVIOR, &behaviour) == EGL_TRUE &&
           behaviour == EGL_BUFFER_PRESERVED;
}

/// Finding no display, SDL falls back to drawing nowhere: the game would run unseen, with no way to close it.
bool fellBackToNoScreen() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr;
}

}  // namespace

GlSurface::Video::Video(Place place) {
    if (place == Place::offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Only a window's event loop would hear of Ctrl-C.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
        // Through EGL a window can keep its picture between frames, so that a frame paints no more than what changed.
        SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    }
    const MutedErrorStream muted;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(fmt::format("cannot open a display: {}", SDL_GetError()));
    }
    if (fellBackToNoScreen()) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("cannot open a display: neither X11 nor Wayland answers");
    }
}

GlSurface::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

GlSurface::GlSurface(Place place, PixelSize size)
    : video_(place),
      window_(createWindow(place, size), SDL_DestroyWindow),
      context_(SDL_GL_CreateContext(window_.get()), SDL_GL_DeleteContext) {
    if (!context_) {
        failWithoutGl();
    }
    keepsPicture_ = preservePicture(place);
}

void GlSurface::makeCurrent() const {
    if (SDL_GL_MakeCurrent(window_.get(), context_.get()) != 0) {
        failWithoutGl();
    }
}

}  // namespace host
