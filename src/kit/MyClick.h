#pragma once

#include "kit/MyClickManager.h"
#include "runtime/DisplayObject.h"

namespace sorabi {

/// One object's record in the `MyClickManager`: its functions, its keys and the state of its press.
class MyClick {
public:
    using Handler = MyClickManager::Handler;

    /// `deliveries` holds the calls that are on their way, which outlast the record.
    MyClick(Runtime& runtime, Subscriptions& deliveries, DisplayObject& object);
    MyClick(const MyClick&) = delete;
    MyClick& operator=(const MyClick&) = delete;

    /// Null once the object has died.
    DisplayObject* object() const { return obj_.get(); }

    /// Either function may be empty: a click has only the second.
    void myAddEventListenerDownUp(Handler onDown, Handler onRelease);
    void myAddEventListenerUP(Handler onRelease);
    void myAddEventListenerMove(Handler onMove);
    void myAddEventListenerOut(Handler onOut);
    void myAddEventListenerOver(Handler onOver);
    /// The clip shows its frame 2 while it is pressed.
    void showPressedFrame();
    /// Drops all functions. Keys, lightness and a press in progress remain.
    void myRemoveEventListener() { hooks_ = {}; }

    bool getDownFlg() const { return pressed_; }
    bool _downCancel();
    void moveTimerStop() { hooks_.ticker.cancel(); }
    void setDefaultMeido(double meido);
    void setDownMeido(double meido) { meido_ = meido; }

    int key = 0;
    int key_sub = 0;
    bool clickFlg = true;

private:
    struct Hooks {
        Handler onDown;
        Handler onRelease;
        Handler onMove;
        Handler onOut;
        Handler onOver;
        bool pressedFrame = false;
        Subscription press;
        Subscription releaseAfterPress;
        Subscription anyRelease;
        Subscription rollOut;
        Subscription rollOver;
        Subscription ticker;
    };

    void listen(Subscription& subscription, PointerEvent::Type type,
                void (MyClick::*handler)(const PointerEvent&));
    void followPresses();

    void _mouse_down(const PointerEvent& event);
    void _mouse_up(const PointerEvent& event);
    void _mouse_up2(const PointerEvent& event);
    void _roll_out(const PointerEvent& event);
    void _roll_over(const PointerEvent& event);
    void move_loop();

    void deliver(const Handler& function, const PointerEvent& event);
    void showPressed(bool pressed);
    void meidoChange(double meido);

    Runtime& runtime_;
    Subscriptions& deliveries_;
    WeakRef<DisplayObject> obj_;
    Hooks hooks_;
    bool pressed_ = false;
    bool meido_change_ng_;
    double meido_ = 0;
    double defMeido_ = 0;
    PointerEvent pressEvent_;
    Point pressPoint_; ///< In whole units, so a press between two of them counts as moved at once.
};

} // namespace sorabi
