#pragma once

#include "runtime/PointerEvent.h"
#include "runtime/Signal.h"

#include <functional>
#include <memory>
#include <vector>

namespace sorabi {

class Clip;
class DisplayObject;
class MyClick;
class Runtime;

/// The one place where the game attaches pointer handlers to display objects.
///
/// A handler runs one millisecond after its input, even if it was removed meanwhile, but never once its
/// object has died; move handlers run once a frame. An object has at most one down and one release function:
/// a registration that would add another is ignored. A record ends with its object.
class MyClickManager {
public:
    using Handler = std::function<void(const PointerEvent&)>;

    /// `commonDownMeido` is the lightness of a pressed object: -1 black, 0 unchanged, 1 white.
    explicit MyClickManager(Runtime& runtime, double commonDownMeido = 0);
    ~MyClickManager();

    /// A release that ends a press on the object.
    void addEventListener(DisplayObject& object, Handler onClick);
    /// The same, and the clip shows its frame 2 while it is pressed.
    void addEventListener2(Clip& clip, Handler onClick);
    void addEventListenerDown(DisplayObject& object, Handler onDown);
    /// Any release over the object, wherever its press began.
    void addEventListenerUP(DisplayObject& object, Handler onUp);
    void addEventListenerDownUp(DisplayObject& object, Handler onDown, Handler onUp);
    /// Every frame of a press in which the pointer is away from where the press began.
    void addEventListenerMove(DisplayObject& object, Handler onMove);
    /// The pointer left during a press. Needs a down or a release function on the same object.
    void addEventListenerOut(DisplayObject& object, Handler onOut);
    void addEventListenerOver(DisplayObject& object, Handler onOver);

    void setKey(DisplayObject& object, int key);
    void setKeySUB(DisplayObject& object, int key);
    /// The key of the event's target, which may be a named child of the registered object; 0 without one.
    int getKey(const PointerEvent& event) const;
    int getKeySUB(const PointerEvent& event) const;

    void removeEventListener(const DisplayObject& object);
    /// Drops the handlers of the target and of all inside it. The target alone keeps its keys.
    void removeEventListenerAll(const DisplayObject& target);
    /// Whether the object has a record.
    bool hitCheck(const DisplayObject& object) const { return find(&object) != nullptr; }

    /// Ends a press without delivering anything. True if there was one.
    bool downCancel(const DisplayObject& object);
    /// Pressed, and still under the pointer.
    bool is_down(const DisplayObject& object) const;
    /// The first pressed object that the pointer has left, or null.
    DisplayObject* searchUpErrorMC() const;
    /// No move handler runs until the next press.
    void moveTimerStopAll();

    // These do nothing for an object without a record.
    void setDefaultMeido(const DisplayObject& object, double meido);
    void setDownMeido(const DisplayObject& object, double meido);
    /// While off, presses are ignored and no release is delivered.
    void setClickFlg(const DisplayObject& object, bool on);
    bool getClickFlg(const DisplayObject& object) const;

private:
    MyClick* find(const DisplayObject* object) const;
    MyClick& record(DisplayObject& object);
    bool isPressedOnScreen(const MyClick& click) const;

    Runtime& runtime_;
    double commonDownMeido_;
    Subscriptions deliveries_;
    std::vector<std::unique_ptr<MyClick>> myClickArr_;
};

} // namespace sorabi
