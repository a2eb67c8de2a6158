/*
 * Lays out a wall of background, heading and close button around a web page. The constructor fits
 * these to the visible area and gives the web driver the rectangle left for the page. Starting
 * then puts the panel on the root and sets the driver going.
 */
#include "ads/Appjisha.h"

#include <algorithm>
#include <cmath>

namespace sorabi {
namespace {

constexpr double tallestWall = 1280;
/// What the title bar and the borders take from the visible area.
constexpr Size surround{20, 120};

} // namespace

Appjisha::Appjisha(const AdContext& context, const AdManager& adManager, const BitmapData& haikei,
                   const BitmapData& closeButton, const BitmapData& title)
    : OwnPage(context, "Appjisha")
{
    Size visible = PageDriver::visibleArea(context);
    visible.height = std::min(visible.height, tallestWall);
    // Half the excess, for each side: a visible area 100 units wider than the stage gives 50. The
    // heading moves out by this to the top left, the button to the top right.
    const Point extra{(visible.width - AppState::stageWidth) / 2,
                      (visible.height - AppState::stageHeight) / 2};

    child("mc_haikei").add<Bitmap>(haikei).setPosition({-haikei.width() / 2.0, -haikei.height() / 2.0});

    DisplayObject& heading = child("mc_moji");
    heading.add<Bitmap>(title);
    heading.setPosition(heading.position() - extra);

    DisplayObject& button = child("button_close");
    button.add<Bitmap>(closeButton);
    button.setPosition(button.position() + Point{extra.x, -extra.y});
    closeOnPress(button, [this] { call_stop(0); });

    DisplayObject& placeholder = child("mc_in");
    const Point corner = placeholder.position() - extra;
    const Rect area{std::trunc(corner.x), std::trunc(corner.y), std::trunc(visible.width - surround.width),
                    std::trunc(visible.height - surround.height)};
    placeholder.setPosition(corner);
    placeholder.setScale(area.width / placeholder.width(), area.height / placeholder.height());
    loading_.setY(area.centre().y);

    driver_ = std::make_unique<AdAppJisha>(context, adManager, *this, int(area.height));
    driver_->_set(area);
}

void Appjisha::_start()
{
    context_.root.addChild(shared_from_this());
    setPosition({0, 0});
    // The loading sign is left out only when a load has succeeded and there is a web view.
    if (stat_ != Stat::success || !driver_->hasWebView())
        showLoading();
    driver_->_start();
}

} // namespace sorabi
