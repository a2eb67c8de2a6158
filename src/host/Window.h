#pragma once

#include "host/CPtr.h"
#include "platform/Clipboard.h"
#include "platform/Clock.h"
#include "platform/Geometry.h"

#include <SDL.h>

namespace sorabi {

class Runtime;

/// The desktop's window. It shows the runtime's screen as large as its shape allows, between black margins,
/// and feeds the runtime with the pointer, the keyboard and the window's own events.
class Window : public Clipboard {
public:
    /// Throws std::runtime_error when there is no display.
    explicit Window(const char* title);
    ~Window() override;

    /// The part that shows the game, in pixels.
    PixelRect gameArea() const;
    /// Sleeps until something happens or the time is up, then hands over all that has happened.
    void handleEvents(Runtime& runtime, Milliseconds timeout);
    /// Draws what has changed, unless the window is minimised.
    void present(Runtime& runtime);
    bool closeRequested() const { return closeRequested_; }

    std::string text() const override;
    void setText(const std::string& text) override;

private:
    struct Video {
        Video();
        ~Video();
        bool windowDestroyed = false;
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
    };

    void handle(Runtime& runtime, const SDL_Event& event);
    void handleWindowEvent(Runtime& runtime, const SDL_WindowEvent& event);
    void handleButton(Runtime& runtime, const SDL_MouseButtonEvent& event);
    void handleKey(Runtime& runtime, const SDL_Keysym& key) const;
    void setMinimised(Runtime& runtime, bool minimised);
    void release(Runtime& runtime);
    PixelRect pixelSize() const;
    Point toDesignUnits(int x, int y) const;

    Video video_;
    CPtr<SDL_Window, SDL_DestroyWindow> window_;
    bool pressed_ = false;
    bool minimised_ = false;
    bool repaintAll_ = true;
    bool closeRequested_ = false;
};

} // namespace sorabi
