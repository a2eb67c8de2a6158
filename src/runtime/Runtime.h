#pragma once

#include "platform/Clock.h"
#include "runtime/DisplayObject.h"
#include "runtime/Library.h"
#include "runtime/Signal.h"
#include "runtime/draw/Region.h"

#include <filesystem>

namespace sorabi {

class PointerInput;
class Renderer;
class Timers;

/// The display runtime: the tree, the frame, timers and input. A host feeds it; the game lives in it.
class Runtime {
public:
    static constexpr Size designSize{640, 1120};
    static constexpr int designFrameRate = 24;

    Runtime(Clock& clock, Graphics& graphics, const std::filesystem::path& assetFolder);
    ~Runtime();

    // For the game.

    /// The top of the tree. It takes the taps that nothing else does.
    DisplayObject& root() { return *root_; }
    Library& library() { return library_; }
    Graphics& graphics() const { return library_.graphics(); }
    Clock& clock() const { return clock_; }

    /// Called on every frame, after the timelines and their actions, in the order of registration.
    Subscription onFrame(std::function<void()> step) { return frameSteps_.connect(std::move(step)); }
    Subscription after(Milliseconds delay, std::function<void()> callback);
    Subscription every(Milliseconds interval, std::function<void()> callback);

    /// At 0, timelines and per-frame steps stand still; timers, input and drawing go on.
    int frameRate() const { return frameRate_; }
    void setFrameRate(int framesPerSecond) { frameRate_ = framesPerSecond; }

    /// Where the pointer is, in design units.
    Point pointer() const;
    /// The pointer is held down: a press, or a drag under way.
    bool isPointerDown() const;
    /// The object that a press at this place would reach.
    DisplayObject& tapTargetAt(Point screen);

    /// The screen in pixels. The design area is scaled to fit and centred, so more shows on two of its sides.
    PixelRect viewport() const { return viewport_; }
    /// From design units to the viewport's pixels.
    Matrix screenToPixels() const;
    /// All that the viewport shows, in design units.
    Rect visibleArea() const;
    Argb background() const { return background_; }
    void setBackground(Argb color) { background_ = color; }

    /// Draws the object and all inside it over `target`. Its own placement and visibility are ignored:
    /// `toPixels` maps its coordinates to the target's pixels.
    void drawInto(Image& target, const DisplayObject& object, const Matrix& toPixels);

    /// The window was minimised, was restored, or is about to close. The host sends these.
    Signal<> deactivated;
    Signal<> activated;
    Signal<> exiting;
    void requestExit(int status) { exitStatus_ = status; }

    // For the host.

    void resize(int width, int height) { viewport_ = {0, 0, width, height}; }
    // In design units. A release waits until a tick has seen its press.
    void pointerDown(Point screen);
    void pointerMove(Point screen);
    void pointerUp();
    /// The editable field that was pressed last and is still shown, if any.
    TextField* focusedField() const;

    /// One frame: due timers, timelines, frame actions, per-frame steps, and input that was held back.
    void tick();
    void runDueTimers();
    /// The uptime at which the next timer is due.
    std::optional<std::chrono::microseconds> nextTimer() const;
    std::optional<int> exitStatus() const { return exitStatus_; }

    /// Brings `screen()` up to date and returns the part that changed, which is empty when nothing did.
    Region draw();
    const Image& screen() const;
    /// Where the screen holds art that is being zoomed drawn from rasters of another size, drawn again in
    /// the next frame.
    const Region& approximated() const;

private:
    Clock& clock_;
    Library library_;
    std::shared_ptr<DisplayObject> root_;
    std::unique_ptr<Timers> timers_;
    std::unique_ptr<PointerInput> input_;
    std::unique_ptr<Renderer> renderer_;
    Signal<> frameSteps_;
    int frameRate_ = designFrameRate;
    PixelRect viewport_{0, 0, int(designSize.width), int(designSize.height)};
    Argb background_ = 0xff000000;
    std::optional<int> exitStatus_;
};

} // namespace sorabi
