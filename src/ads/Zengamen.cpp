#include "ads/Zengamen.h"

#include "runtime/Runtime.h"

namespace sorabi {
namespace {

constexpr Size pageSize{480, 400};
constexpr Milliseconds loadTimeLimit{3000};
constexpr int japaneseFrame = 1;
constexpr int englishFrame = 2;

} // namespace

Zengamen::Zengamen(const AdContext& context, const AdManager& adManager, std::string_view lang)
    : OwnPage(context, "Zengamen"), frame_(clip("mc_adFrame"))
{
    frame_.gotoAndStop(lang == "ja" ? japaneseFrame : englishFrame);
    frame_.hide();
    closeOnPress(frame_.child("button_close"), [this] { call_zengamen_stop(0); });
    driver_ = std::make_unique<AdZengamen>(context, adManager, *this);
}

void Zengamen::_start()
{
    const Point corner = child("mc_adDummy").position();
    driver_->_set({corner.x, corner.y, pageSize.width, pageSize.height});
    show();
    frame_.hide();
    showLoading();
    context_.root.addChild(shared_from_this());
    if (stat_ == Stat::failure)
        return;
    setPosition({0, 0});
    // Armed first, so that a report from inside the driver's start disarms it.
    if (stat_ == Stat::notCommunicating)
        timeout_ = context_.runtime.after(loadTimeLimit, [this] { call_zengamen_stop(0); });
    driver_->_start();
}

void Zengamen::call_zengamen_stop(int flag)
{
    const auto keepAlive = shared_from_this();
    timeout_.cancel();
    removeFromParent();
    hide();
    loading_.stop();
    stopAndReport(flag);
}

void Zengamen::_remove()
{
    timeout_.cancel();
    OwnPage::_remove();
}

void Zengamen::_complete()
{
    timeout_.cancel();
    frame_.show();
    OwnPage::_complete();
}

void Zengamen::_error()
{
    timeout_.cancel();
    moveOffScreen();
    driver_->_stop();
    OwnPage::_error();
}

} // namespace sorabi
