/*
 * Reads and disturbs a window from the X server's side, over two connections. waitForServer and
 * xWindowOf use the one that SDL holds, while XDisplay opens its own; a window's id is the
 * server's, so it works on both. Requests are queued on each connection apart, so a frame swapped
 * through SDL needs waitForServer before XDisplay takes its picture, and XDisplay syncs after each
 * change it makes.
 */
#include "bench/x_display.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fmt/core.h>

#include <bit>
#include <stdexcept>

namespace bench {
namespace {

SDL_SysWMinfo systemInfoOf(SDL_Window* window) {
    SDL_SysWMinfo info;
    // SDL reads the version from the struct before it fills in the rest, so it has to be set
    // first.
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
        throw std::runtime_error("the game's window is not on an X display");
    }
    return info;
}

/// The errors that the server reports while it lives: Xlib's own handler would end the program.
class ErrorCatcher {
public:
    // Xlib has one error handler for the whole process, so the former one is kept and put back by
    // the destructor. The code is cleared so that an older error is not taken for a new one.
    ErrorCatcher() : before_(XSetErrorHandler(&ErrorCatcher::heard)) { lastError_ = 0; }
    ErrorCatcher(const ErrorCatcher&) = delete;
    ErrorCatcher& operator=(const ErrorCatcher&) = delete;
    ~ErrorCatcher() { XSetErrorHandler(before_); }

    /// After a sync: the code of the last error, or 0.
    [[nodiscard]] static int lastError() { return lastError_; }

private:
    static int heard(Display* /*display*/, XErrorEvent* error) {
        lastError_ = error->error_code;
        return 0;
    }

    // Static because Xlib calls a plain function, which has no object to write to.
    static inline int lastError_ = 0;
    XErrorHandler before_;
};

/// From a channel of an X pixel, by its mask, to 8 bits.
std::uint8_t channelOf(unsigned long pixel, unsigned long mask) {
    // An empty mask would make the shift as wide as the type and the divisor zero.
    if (mask == 0) {
        return 0;
    }
    const int shift = std::countr_zero(mask);
    const unsigned long most = mask >> shift;
    // Half of the divisor is added to round to the nearest. With mask 0xF800 the shift is 11 and
    // most is 31, so a channel of 16 becomes (4080 + 15) / 31 = 132, and 31 becomes 255.
    return static_cast<std::uint8_t>((((pixel & mask) >> shift) * 255 + most / 2) / most);
}

}  // namespace

void waitForServer(SDL_Window* window) {
    // Has to be SDL's connection: a sync on another one says nothing of requests still queued
    // here. False leaves waiting events for SDL to read.
    XSync(systemInfoOf(window).info.x11.display, False);
}

XWindowId xWindowOf(SDL_Window* window) {
    return systemInfoOf(window).info.x11.window;
}

struct XDisplay::Connection {
    Display* display = nullptr;
};

XDisplay::XDisplay() : connection_(std::make_unique<Connection>()) {
    connection_->display = XOpenDisplay(nullptr);
    if (connection_->display == nullptr) {
        throw std::runtime_error("cannot open the X display that DISPLAY names");
    }
}

XDisplay::~XDisplay() {
    // Comes first, as destroying the cover needs the connection open.
    uncover();
    XCloseDisplay(connection_->display);
}

host::PixelSize XDisplay::screenSize() const {
    Display* display = connection_->display;
    return {DisplayWidth(display, DefaultScreen(display)), DisplayHeight(display, DefaultScreen(display))};
}

PixelBox XDisplay::boxOf(XWindowId window) const {
    Display* display = connection_->display;
    XWindowAttributes attributes;
    int x = 0;
    int y = 0;
    ::Window child = 0;
    // The position in the attributes is relative to the parent, which may be a window manager's
    // frame, so the window's own corner is translated to the root instead.
    if (XGetWindowAttributes(display, window, &attributes) == 0 ||
        XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child) == 0) {
        throw std::runtime_error("the X server knows no such window");
    }
    return {x, y, attributes.width, attributes.height};
}

host::Bitmap XDisplay::picture(XWindowId window) const {
    const PixelBox box = boxOf(window);
    const host::PixelSize screen = screenSize();
    // The server refuses a rectangle that reaches past the root window. On a screen 1920 wide, a
    // window 540 wide at x 1400 ends at 1940 and is turned down here.
    if (box.x < 0 || box.y < 0 || box.x + box.width > screen.width || box.y + box.height > screen.height) {
        throw std::runtime_error(fmt::format("a window of {}x{} at ({}, {}) does not lie wholly on the {}x{} screen",
                                             box.width, box.height, box.x, box.y, screen.width, screen.height));
    }
    Display* display = connection_->display;
    const ErrorCatcher errors;
    // Of a window's part that another covers, the server may give anything, and Xvfb gives black: the screen's own
    // picture, where the window lies, is what the user sees.
    XImage* image = XGetImage(display, DefaultRootWindow(display), box.x, box.y, static_cast<unsigned>(box.width),
                              static_cast<unsigned>(box.height), AllPlanes, ZPixmap);
    XSync(display, False);
    if (image == nullptr || ErrorCatcher::lastError() != 0) {
        if (image != nullptr) {
            XDestroyImage(image);
        }
        throw std::runtime_error(
            fmt::format("the X server gave no picture of the window (error {})", ErrorCatcher::lastError()));
    }
    host::Bitmap bitmap({box.width, box.height});
    for (int y = 0; y < box.height; ++y) {
        for (int x = 0; x < box.width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            bitmap.at(x, y) = {channelOf(pixel, image->red_mask), channelOf(pixel, image->green_mask),
                               channelOf(pixel, image->blue_mask), 255};
        }
    }
    XDestroyImage(image);
    return bitmap;
}

void XDisplay::place(XWindowId window, PixelBox box) const {
    // Where a window manager handles such requests, the sync shows only that the server has passed
    // this one on; the move itself may come later.
    XMoveResizeWindow(connection_->display, window, box.x, box.y, static_cast<unsigned>(box.width),
                      static_cast<unsigned>(box.height));
    sync();
}

void XDisplay::unmap(XWindowId window) const {
    XUnmapWindow(connection_->display, window);
    sync();
}

void XDisplay::map(XWindowId window) const {
    XMapRaised(connection_->display, window);
    sync();
}

void XDisplay::cover(PixelBox box) {
    // cover_ holds one id, so an earlier cover has to go before its id is overwritten.
    uncover();
    Display* display = connection_->display;
    const int screen = DefaultScreen(display);
    // Widens 8 bits to the 16 that X uses: 255 * 257 is 65535, and 0 stays 0.
    XColor colour{.red = static_cast<unsigned short>(coverColour.r * 257),
                  .green = static_cast<unsigned short>(coverColour.g * 257),
                  .blue = static_cast<unsigned short>(coverColour.b * 257)};
    XAllocColor(display, DefaultColormap(display, screen), &colour);
    XSetWindowAttributes attributes;
    attributes.background_pixel = colour.pixel;
    // Nothing of the desktop's may move it or wait for it to be placed.
    attributes.override_redirect = True;
    // The value mask names the two attributes that were set; the server ignores the others, which
    // are uninitialised. It paints the background itself, so no drawing code is needed.
    cover_ = XCreateWindow(display, DefaultRootWindow(display), box.x, box.y, static_cast<unsigned>(box.width),
                           static_cast<unsigned>(box.height), 0, CopyFromParent, InputOutput, CopyFromParent,
                           CWBackPixel | CWOverrideRedirect, &attributes);
    XMapRaised(display, cover_);
    sync();
}

void XDisplay::uncover() {
    if (cover_ != 0) {
        XDestroyWindow(connection_->display, cover_);
        cover_ = 0;
        sync();
    }
}

void XDisplay::sync() const {
    XSync(connection_->display, False);
}

}  // namespace bench
