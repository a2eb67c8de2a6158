#include "host/Window.h"

#include "runtime/Runtime.h"
#include "runtime/TextField.h"

#include <SDL_syswm.h>
#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <vector>

namespace sorabi {
namespace {

constexpr Size design = Runtime::designSize;
/// Of the desktop's height, leaving room for the title bar.
constexpr double startHeightShare = 0.9;
constexpr double smallestScale = 0.25;

[[noreturn]] void fail(std::string_view what)
{
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

double startScale()
{
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0)
        return 0.5;
    return std::min(desktop.w / design.width, desktop.h * startHeightShare / design.height);
}

int scaled(double length, double scale)
{
    return std::max(1, static_cast<int>(std::lround(length * scale)));
}

#ifdef SDL_VIDEO_DRIVER_X11
/// The X window of the game's one window, and whether another client has destroyed it. X reports errors
/// through a plain function, so these are the only state that it can reach.
std::atomic<::Window> gameWindow{0};
std::atomic<bool> gameWindowGone{false};
XErrorHandler earlierHandler = nullptr;

/// An error about the game's own window means that it has been destroyed from outside: that ends the game as
/// closing the window does, where the library's handler would end the process on the spot. Others go on to
/// it.
int onXError(Display* display, XErrorEvent* error)
{
    const bool aboutTheWindow = error->resourceid == gameWindow && gameWindow != 0;
    if (aboutTheWindow && (error->error_code == BadWindow || error->error_code == BadDrawable)) {
        gameWindowGone = true;
        return 0;
    }
    return earlierHandler ? earlierHandler(display, error) : 0;
}

void watchForDestruction(SDL_Window* window)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return;
    gameWindow = info.info.x11.window;
    gameWindowGone = false;
    if (XErrorHandler previous = XSetErrorHandler(onXError); previous != onXError)
        earlierHandler = previous;
}

bool destroyedFromOutside()
{
    return gameWindowGone;
}
#else
void watchForDestruction(SDL_Window*) {}
bool destroyedFromOutside()
{
    return false;
}
#endif

/// A drag that leaves the game slides along its edge, so that its release still reaches what is dragged over.
Point keptInside(Point point)
{
    return {std::clamp(point.x, 0.0, design.width - 1), std::clamp(point.y, 0.0, design.height - 1)};
}

SDL_Rect toSdl(const PixelRect& rect)
{
    return {rect.x, rect.y, rect.width, rect.height};
}

} // namespace

Window::Video::Video()
{
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        fail("cannot open the display");

    // Without a display SDL settles for a driver that shows nothing, and the game would run unseen.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        SDL_Quit();
        throw std::runtime_error("cannot open the display: is DISPLAY set?");
    }
}

Window::Video::~Video()
{
    // With its window gone from outside, the library would only fail to tear the window down again, and end
    // the process on that error in place of the game's own ending.
    if (!windowDestroyed)
        SDL_Quit();
}

Window::~Window()
{
    if (destroyedFromOutside()) {
        static_cast<void>(window_.release());
        video_.windowDestroyed = true;
    }
}

Window::Window(const char* title)
{
    const double scale = startScale();
    window_.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   scaled(design.width, scale), scaled(design.height, scale),
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window_)
        fail("cannot open a window");
    SDL_SetWindowMinimumSize(window_.get(), scaled(design.width, smallestScale),
                             scaled(design.height, smallestScale));
    SDL_StopTextInput();
    watchForDestruction(window_.get());
}

PixelRect Window::gameArea() const
{
    const PixelRect window = pixelSize();
    const double scale = std::min(window.width / design.width, window.height / design.height);
    const int width = scaled(design.width, scale);
    const int height = scaled(design.height, scale);
    return {(window.width - width) / 2, (window.height - height) / 2, width, height};
}

void Window::handleEvents(Runtime& runtime, Milliseconds timeout)
{
    SDL_Event event;
    for (bool got = SDL_WaitEventTimeout(&event, static_cast<int>(timeout.count())); got;
         got = SDL_PollEvent(&event))
        handle(runtime, event);
    if (destroyedFromOutside())
        closeRequested_ = true;

    const bool wantsText = runtime.focusedField() != nullptr;
    if (wantsText && !SDL_IsTextInputActive())
        SDL_StartTextInput();
    else if (!wantsText && SDL_IsTextInputActive())
        SDL_StopTextInput();
}

void Window::present(Runtime& runtime)
{
    if (minimised_)
        return;
    SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
    if (!surface)
        fail("cannot draw in the window");

    const PixelRect area = gameArea();
    runtime.resize(area.width, area.height);
    Region changed = runtime.draw();
    const Image& screen = runtime.screen();
    const bool everything = std::exchange(repaintAll_, false);
    if (everything) {
        SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
        changed = screen.rect();
    }
    if (changed.empty())
        return;

    // SDL only reads these pixels, but has no surface for constant ones.
    const CPtr<SDL_Surface, SDL_FreeSurface> source{SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Argb*>(screen.pixels().data()), screen.width(), screen.height(), 32,
        screen.width() * static_cast<int>(sizeof(Argb)), SDL_PIXELFORMAT_XRGB8888)};
    std::vector<SDL_Rect> updates;
    bool failed = false;
    for (const PixelRect& rect : changed.rects()) {
        const SDL_Rect from = toSdl(rect);
        SDL_Rect to = toSdl(rect.moved(area.x, area.y));
        failed = failed || SDL_BlitSurface(source.get(), &from, surface, &to) != 0;
        updates.push_back(toSdl(rect.moved(area.x, area.y)));
    }
    if (everything)
        updates = {SDL_Rect{0, 0, surface->w, surface->h}};
    // This fails when a resize has overtaken the frame; the next frame then paints everything.
    repaintAll_ = failed || SDL_UpdateWindowSurfaceRects(window_.get(), updates.data(),
                                                         static_cast<int>(updates.size())) != 0;
}

std::string Window::text() const
{
    const CPtr<char, SDL_free> held{SDL_GetClipboardText()};
    return held ? held.get() : "";
}

void Window::setText(const std::string& text)
{
    SDL_SetClipboardText(text.c_str());
}

void Window::handle(Runtime& runtime, const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT:
        closeRequested_ = true;
        break;
    case SDL_WINDOWEVENT:
        handleWindowEvent(runtime, event.window);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        handleButton(runtime, event.button);
        break;
    case SDL_MOUSEMOTION:
        runtime.pointerMove(keptInside(toDesignUnits(event.motion.x, event.motion.y)));
        break;
    case SDL_KEYDOWN:
        handleKey(runtime, event.key.keysym);
        break;
    case SDL_TEXTINPUT:
        if (TextField* field = runtime.focusedField())
            field->type(event.text.text);
        break;
    }
}

void Window::handleWindowEvent(Runtime& runtime, const SDL_WindowEvent& event)
{
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
        setMinimised(runtime, true);
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        setMinimised(runtime, false);
        repaintAll_ = true;
        break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        repaintAll_ = true;
        break;
    }
}

void Window::handleButton(Runtime& runtime, const SDL_MouseButtonEvent& event)
{
    if (event.button != SDL_BUTTON_LEFT)
        return;
    const Point point = toDesignUnits(event.x, event.y);
    if (event.state == SDL_RELEASED) {
        release(runtime);
    } else if (Rect{0, 0, design.width, design.height}.contains(point)) {
        pressed_ = true; // SDL captures the mouse for as long as the button is held.
        runtime.pointerDown(point);
    }
}

void Window::handleKey(Runtime& runtime, const SDL_Keysym& key) const
{
    TextField* field = runtime.focusedField();
    if (!field)
        return;
    if (key.sym == SDLK_BACKSPACE)
        field->backspace();
    else if (key.sym == SDLK_v && (key.mod & (KMOD_CTRL | KMOD_GUI)))
        field->type(text());
}

void Window::setMinimised(Runtime& runtime, bool minimised)
{
    if (std::exchange(minimised_, minimised) == minimised)
        return;
    if (minimised) {
        release(runtime);
        runtime.deactivated();
    } else {
        runtime.activated();
    }
}

void Window::release(Runtime& runtime)
{
    if (std::exchange(pressed_, false))
        runtime.pointerUp();
}

PixelRect Window::pixelSize() const
{
    PixelRect size;
    SDL_GetWindowSizeInPixels(window_.get(), &size.width, &size.height);
    return size;
}

// The pointer comes in window points, of which a dense screen has fewer than pixels.
Point Window::toDesignUnits(int x, int y) const
{
    int widthInPoints = 1;
    SDL_GetWindowSize(window_.get(), &widthInPoints, nullptr);
    const double density = static_cast<double>(pixelSize().width) / widthInPoints;
    const PixelRect area = gameArea();
    return {(x * density - area.x) * design.width / area.width,
            (y * density - area.y) * design.height / area.height};
}

} // namespace sorabi
