#pragma once

#include "runtime/Clip.h"

namespace sorabi {

/// Tells the player that the network is gone. Closing it takes it out of its container.
class DefaultNetworkErrorPop : public Clip {
public:
    static constexpr std::string_view VERSION = "1.0.0";
    using Function = std::function<void()>;

    explicit DefaultNetworkErrorPop(Library& library);

    void open(double x = 0, double y = 0);
    void close();
    bool isOpen() const { return closeTap_.active(); }

    void addOnOpenFunction(Function onOpenFunc) { functions_.add(opened_.connect(std::move(onOpenFunc))); }
    void addOnCloseFunction(Function onCloseFunc) { functions_.add(closed_.connect(std::move(onCloseFunc))); }

private:
    Signal<> opened_;
    Signal<> closed_;
    Subscriptions functions_;
    Subscription closeTap_;
};

} // namespace sorabi
