/*
 * Joins an SDL window to the engine: events go from `handleEvents` through the `handle` overloads
 * into the engine, and `present` brings the stage back as a draw list for the renderer. The left
 * mouse button plays a single finger, whose state `pointer_` and `fingerDown_` carry from one
 * event to the next. Window events that may spoil the content call `redrawWhole`, which makes the
 * next `present` draw even an unchanged list.
 */
#include "host/window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace host {
namespace {

using engine::TouchPhase;

constexpr double shareOfDisplayHeight = 0.88;
/// In pixels a content unit.
constexpr double smallestScale = 0.25;
constexpr double unitsPerWheelNotch = 45;

PixelSize scaled(engine::Vec2 size, double scale) {
    return {static_cast<int>(std::lround(size.x * scale)), static_cast<int>(std::lround(size.y * scale))};
}

// Takes the smaller of the scales that fit the height and the width. A shape of 320 by 480 on a
// usable 1920 by 1080 gets min(1.98, 6) = 1.98, so 634 by 950 at (643, 65) from the display's
// corner. If SDL cannot tell the bounds, the window keeps its size and place.
void takeComfortableSize(SDL_Window* window, engine::Vec2 shape) {
    SDL_Rect display;
    if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window), &display) == 0) {
        const auto [width, height] =
            scaled(shape, std::min(shareOfDisplayHeight * display.h / shape.y, display.w / shape.x));
        SDL_SetWindowSize(window, width, height);
        SDL_SetWindowPosition(window, display.x + (display.w - width) / 2, display.y + (display.h - height) / 2);
    }
}

void setIcon(SDL_Window* window, const std::filesystem::path& file) {
    if (SDL_Surface* icon = IMG_Load(file.c_str())) {
        // SDL copies the surface, so it can be freed at once. A file that does not load leaves the
        // window's icon as it was.
        SDL_SetWindowIcon(window, icon);
        SDL_FreeSurface(icon);
    }
}

std::optional<engine::Key> keyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return engine::Key::back;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return engine::Key::enter;
        case SDLK_BACKSPACE:
            return engine::Key::backspace;
        default:
            return std::nullopt;
    }
}

engine::Vec2 pointOf(int x, int y) {
    return {static_cast<double>(x), static_cast<double>(y)};
}

}  // namespace

bool openInBrowser(const std::string& address) {
    // A phone's apps have schemes of their own, which a desktop would claim to open and then not know.
    return (address.starts_with("https://") || address.starts_with("http://")) && SDL_OpenURL(address.c_str()) == 0;
}

Window::Window(engine::Engine& engine, std::optional<PixelSize> size, const std::filesystem::path& dataDirectory,
               FontLibrary& fonts, const base::Log& log)
    : engine_(engine),
      surface_(GlSurface::Place::desktop, size.value_or(scaled(engine.stage().visibleArea().size(), 1))),
      renderer_(dataDirectory, fonts, log) {
    renderer_.setSurfaceKeepsPicture(surface_.keepsPicture());
    SDL_Window* window = surface_.window();
    const engine::Vec2 shape = engine.stage().visibleArea().size();
    if (!size) {
        takeComfortableSize(window, shape);
        const auto [width, height] = scaled(shape, smallestScale);
        SDL_SetWindowMinimumSize(window, width, height);
    }
    setIcon(window, dataDirectory / "art/icon.png");
    // The click that gives the window focus then also arrives as a press.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // SDL holds the screen saver off unless told otherwise.
    SDL_EnableScreenSaver();
    SDL_GL_SetSwapInterval(1);
    SDL_ShowWindow(window);
}

void Window::handleEvents(std::chrono::milliseconds patience) {
    followTextField();
    SDL_Event event;
    // Only the first event is waited for; the loop then empties the queue without sleeping. The
    // floor of 0 matters because SDL takes a timeout of -1 as waiting without end.
    if (SDL_WaitEventTimeout(&event, std::max(static_cast<int>(patience.count()), 0)) != 0) {
        do {
            handle(event);
        } while (SDL_PollEvent(&event) != 0);
    }
}

bool Window::present() {
    engine_.stage().draw(next_);
    // The exchange stands first so that the flag is cleared even when the lists differ; otherwise
    // the same picture would be drawn once more.
    if (!std::exchange(needsRedraw_, false) && next_ == shown_) {
        return false;
    }
    std::swap(shown_, next_);
    const PixelSize size = pixelSize();
    renderer_.draw(shown_, size);
    renderer_.rehearse();
    SDL_GL_SwapWindow(surface_.window());
    // A software GL can learn of the window's new size only at the swap after it: the frame just drawn may then have
    // gone to a buffer of the old size, and the one of the new size holds nothing yet.
    if (std::exchange(drawnSize_, size) != size) {
        redrawWhole();
    }
    return true;
}

void Window::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            closed_ = true;
            break;
        case SDL_WINDOWEVENT:
            handle(event.window);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            handle(event.key);
            break;
        case SDL_TEXTINPUT:
            engine_.type(event.text.text);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                // Must precede `moveFinger`, which reports the finger at `pointer_`.
                pointer_ = pointOf(event.button.x, event.button.y);
                moveFinger(event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::began : TouchPhase::ended);
            }
            break;
        case SDL_MOUSEMOTION:
            // Followed with no button held too, since the wheel acts where the pointer is.
            pointer_ = pointOf(event.motion.x, event.motion.y);
            moveFinger(TouchPhase::moved);
            break;
        case SDL_MOUSEWHEEL:
            // SDL counts a turn away from the user as positive, so one such notch gives the engine
            // -45.
            engine_.wheel(pointerInContent(), -event.wheel.preciseY * unitsPerWheelNotch);
            break;
        default:
            break;
    }
}

void Window::handle(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            minimised_ = true;
            // The button's release may never reach a window that is hidden or out of focus, which
            // would leave the engine with a finger held down.
            moveFinger(TouchPhase::cancelled);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            moveFinger(TouchPhase::cancelled);
            break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            minimised_ = false;
            redrawWhole();
            break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            redrawWhole();
            break;
        default:
            break;
    }
}

void Window::redrawWhole() {
    // The flag takes `present` past its comparison of lists; the renderer has to be told
    // separately.
    needsRedraw_ = true;
    renderer_.invalidate();
}

void Window::handle(const SDL_KeyboardEvent& event) {
    const std::optional<engine::Key> key = keyOf(event.keysym.sym);
    // Of the repeats that a held key sends, only those of backspace pass, so that holding it goes
    // on deleting.
    if (key && (event.repeat == 0 || key == engine::Key::backspace)) {
        engine_.key({.key = *key, .phase = event.type == SDL_KEYDOWN ? engine::KeyPhase::down : engine::KeyPhase::up});
    }
}

void Window::moveFinger(TouchPhase phase) {
    // Without a finger down, everything but a new press is dropped: mere hovering, and the moves
    // and release that follow a cancelled touch.
    if (fingerDown_ || phase == TouchPhase::began) {
        fingerDown_ = phase == TouchPhase::began || phase == TouchPhase::moved;
        engine_.touch(phase, pointerInContent());
    }
}

/// Input methods and on-screen keyboards shall come up only while there is something to type into.
void Window::followTextField() {
    const bool editing = engine_.stage().editedField() != nullptr;
    if (editing && !SDL_IsTextInputActive()) {
        SDL_StartTextInput();
    } else if (!editing && SDL_IsTextInputActive()) {
        SDL_StopTextInput();
    }
}

engine::Vec2 Window::pointerInContent() const {
    PixelSize size;
    SDL_GetWindowSize(surface_.window(), &size.width, &size.height);
    // Uses the window's size and not `pixelSize`, because `pointer_` is in window coordinates.
    // Where the fit has no inverse, the point passes unchanged.
    return fitInto(engine_.stage().visibleArea(), size).inverse().value_or(engine::Transform{})(pointer_);
}

PixelSize Window::pixelSize() const {
    PixelSize size;
    SDL_GL_GetDrawableSize(surface_.window(), &size.width, &size.height);
    return size;
}

}  // namespace host
