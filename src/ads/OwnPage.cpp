#include "ads/OwnPage.h"

#include "runtime/Runtime.h"

namespace sorabi {

OwnPage::OwnPage(const AdContext& context, std::string_view symbol)
    : Clip(context.runtime.library(), symbol), context_(context), loading_(clip("anim_loading"))
{
    setName(std::string{symbol});
    moveOffScreen();
    loading_.stop();
}

void OwnPage::closeOnPress(DisplayObject& button, Callback close)
{
    closePress_ =
        button.on(PointerEvent::Type::press, [close = std::move(close)](const PointerEvent&) { close(); });
}

void OwnPage::showLoading()
{
    loading_.show();
    loading_.play();
}

void OwnPage::moveOffScreen()
{
    setPosition({-3000, -3000});
}

void OwnPage::stopAndReport(int flag)
{
    moveOffScreen();
    driver_->_stop();
    if (onStop_)
        onStop_(flag);
}

void OwnPage::_complete()
{
    loading_.hide();
    loading_.stop();
    stat_ = Stat::success;
    setPosition({0, 0});
    if (onComplete_)
        onComplete_();
}

void OwnPage::_error()
{
    stat_ = Stat::failure;
    if (onFailed_)
        onFailed_();
}

void OwnPage::_remove()
{
    closePress_.cancel();
    driver_->_stop();
    onComplete_ = nullptr;
    onFailed_ = nullptr;
    onStop_ = nullptr;
    removeFromParent();
}

} // namespace sorabi
