/*
 * A pop-up clip whose close-button subscription lasts from opening to closing and doubles as its
 * open state.
 */
#include "ads/DefaultNetworkErrorPop.h"

namespace sorabi {

DefaultNetworkErrorPop::DefaultNetworkErrorPop(Library& library) : Clip(library, "DefaultNetworkErrorPop")
{
    setName(std::string{symbol()});
}

void DefaultNetworkErrorPop::open(double x, double y)
{
    closeTap_ =
        child("mc_closeBtn").on(PointerEvent::Type::release, [this](const PointerEvent&) { close(); });
    show();
    setPosition({x, y});
    opened_();
}

void DefaultNetworkErrorPop::close()
{
    hide();
    // Cancelled before closed_ is raised, so that listeners already see isOpen() as false.
    closeTap_.cancel();
    closed_();
    removeFromParent();
}

} // namespace sorabi
