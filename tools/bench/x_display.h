// The X server's side of the game's window: its picture as a screenshot tool gets it, and what the user and other
// programs do to it. Xlib's names stay in the source file, where its macros cannot meet the game's.
#pragma once

#include <memory>

#include "host/video/bitmap.h"

struct SDL_Window;

namespace bench {

/// A box of pixels on the screen or in a window.
struct PixelBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// Where a window of the desktop would have nothing to show, it shows this, which no picture of the game has.
inline constexpr host::Pixel coverColour{255, 0, 255, 255};

/// An X window, by the server's id.
using XWindowId = unsigned long;

/// Needs SDL's video to run on X. Waits until the server has done all that SDL's connection asked of it, such as
/// putting a swapped frame into the window.
void waitForServer(SDL_Window* window);
[[nodiscard]] XWindowId xWindowOf(SDL_Window* window);

/// A connection of its own to the X display that `DISPLAY` names, as another program on the desktop has.
class XDisplay {
public:
    /// Throws when there is no display.
    XDisplay();
    XDisplay(const XDisplay&) = delete;
    XDisplay& operator=(const XDisplay&) = delete;
    ~XDisplay();

    [[nodiscard]] host::PixelSize screenSize() const;
    /// Where the window lies on the screen.
    [[nodiscard]] PixelBox boxOf(XWindowId window) const;

    /// What the screen shows of the window: of a part that another window covers, that window's pixels. Throws unless
    /// all of the window lies on the screen.
    [[nodiscard]] host::Bitmap picture(XWindowId window) const;

    /// As a window manager does at the user's hand.
    void place(XWindowId window, PixelBox box) const;
    void unmap(XWindowId window) const;
    void map(XWindowId window) const;

    /// Raises a window of its own, of one loud colour, over that box of the screen.
    void cover(PixelBox box);
    /// Takes it away again.
    void uncover();

private:
    /// Returns once the server has done all that this connection asked of it.
    void sync() const;

    struct Connection;
    std::unique_ptr<Connection> connection_;
    XWindowId cover_ = 0;
};

}  // namespace bench
