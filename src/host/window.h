// The game's window on the desktop: shows the engine's picture, and gives it the mouse as a finger and the keys.
#pragma once

#include <chrono>
#include <optional>

#include "engine/engine.h"
#include "host/video/gl_surface.h"
#include "host/video/renderer.h"

union SDL_Event;
struct SDL_KeyboardEvent;
struct SDL_WindowEvent;

namespace host {

/// Hands the address to the desktop's browser, and says whether that worked.
bool openInBrowser(const std::string& address);

class Window {
public:
    /// Without a size it takes most of the display's height. Throws when there is no display or no GL.
    Window(engine::Engine& engine, std::optional<PixelSize> size, const std::filesystem::path& dataDirectory,
           FontLibrary& fonts, const base::Log& log);

    /// Passes on the input that has arrived; if there is none, sleeps until some does or the time is up.
    void handleEvents(std::chrono::milliseconds patience);

    /// Draws the stage, unless the window already shows just that. Says whether it drew.
    bool present();

    [[nodiscard]] bool isClosed() const { return closed_; }
    [[nodiscard]] bool isMinimised() const { return minimised_; }
    /// Whether its surface holds the last frame still when the next is drawn, or only the renderer's kept copy does.
    [[nodiscard]] bool keepsPicture() const { return surface_.keepsPicture(); }

private:
    void handle(const SDL_Event& event);
    void handle(const SDL_WindowEvent& event);
    void handle(const SDL_KeyboardEvent& event);
    /// At the next `present`, even if the picture is the same.
    void redrawWhole();
    void moveFinger(engine::TouchPhase phase);
    void followTextField();
    [[nodiscard]] engine::Vec2 pointerInContent() const;
    [[nodiscard]] PixelSize pixelSize() const;

    engine::Engine& engine_;
    GlSurface surface_;
    Renderer renderer_;
    engine::DrawList shown_;
    engine::DrawList next_;
    /// In pixels, at the last `present` that drew.
    PixelSize drawnSize_;
    /// In the window's own coordinates, which are not pixels on a dense display.
    engine::Vec2 pointer_;
    bool fingerDown_ = false;
    bool needsRedraw_ = true;
    bool minimised_ = false;
    bool closed_ = false;
};

}  // namespace host
