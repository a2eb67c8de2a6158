#include "ads/VideoLoading.h"

#include "base/AppState.h"

namespace sorabi {

BaseVideoLoading::BaseVideoLoading(Library& library, std::string_view symbol, Point place, std::string lang)
    : BaseMovieClipClass(library, symbol, "BaseVideoLoading"), lang_(std::move(lang))
{
    setName(std::string{symbol});
    setPosition(place);
    close();
}

void BaseVideoLoading::show()
{
    bringToFront();
    setVisible(true);
    isCancel_ = false;
    play();
}

void BaseVideoLoading::close()
{
    hide();
    gotoAndStop(1);
}

void BaseVideoLoading::setBgColor(Argb color, double alpha)
{
    if (!background_)
        return;
    background_->setColorTransform(ColorTransform::tint(color, 1));
    background_->setAlpha(alpha);
}

void BaseVideoLoading::setCancelButton(DisplayObject& button)
{
    cancelTap_ = button.on(PointerEvent::Type::release, [this](const PointerEvent&) { isCancel_ = true; });
}

void BaseVideoLoading::dispose()
{
    close();
    cancelTap_.cancel();
}

DefaultVideoLoading::DefaultVideoLoading(Library& library, std::string language)
    : BaseVideoLoading(library, "DefaultVideoLoading",
                       {AppState::stageWidth / 2.0, AppState::stageHeight / 2.0}, std::move(language))
{
    setBackground(child("bg"));
    setCancelButton(child("cancelButton"));
    const std::string_view label = lang() == "ja" ? "ja" : "en";
    clip("popBase").gotoAndStop(label);
    clip("cancelButton").gotoAndStop(label);
}

} // namespace sorabi
