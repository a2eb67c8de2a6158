// The facade's own pages: the full-screen page and the wall. Closing one drops it, web view and timers
// included.
#include "ads/AdManager.h"

#include "ads/Appjisha.h"
#include "ads/Zengamen.h"

namespace sorabi {

// The alpha is kept apart from the page because closing drops the page, and showJishaZengamen()
// then builds a new one with the same value.
void AdManager::useJishaZengamen(double haikeiAlpha)
{
    zengamenHaikeiAlpha_ = haikeiAlpha;
    if (jishaZengamen_)
        jishaZengamen_->set_alpha(haikeiAlpha);
    else
        createZengamen();
}

void AdManager::createZengamen()
{
    jishaZengamen_ = std::make_shared<Zengamen>(context_, *this, lang_);
    jishaZengamen_->set_alpha(*zengamenHaikeiAlpha_);
    jishaZengamen_->setStopCallback([this](int) { unHideAllAds(); });
}

bool AdManager::isShownJishaZengamen() const
{
    return jishaZengamen_ && jishaZengamen_->isStart();
}

void AdManager::showJishaZengamen()
{
    if (!zengamenHaikeiAlpha_)
        return logDebug("showJishaZengamen() @ 自社全画面広告は使用しない設定です。");
    if (!jishaZengamen_)
        createZengamen();
    // Stopping a running wall calls unHideAllAds(), so hiding has to come after the closes or the
    // ads would lie over the page. The page's own stop callback brings them back.
    closeInterAdMC();
    closeJishaWall();
    hideAllAds();
    ++zengamenCnt;
    jishaZengamen_->_start();
}

void AdManager::closeJishaZengamen()
{
    // The member is emptied before the stop, so a call that comes back here from the callback
    // finds nothing to close. The local pointer keeps the page alive until it is detached. A page
    // that is not running is removed without a stop.
    const auto page = std::exchange(jishaZengamen_, nullptr);
    if (!page)
        return;
    if (page->isStart())
        page->call_zengamen_stop(0);
    page->removeFromParent();
}

void AdManager::useJishaWall(BitmapData haikei, BitmapData closeButton, BitmapData title)
{
    wallPictures_ = WallPictures{std::move(haikei), std::move(closeButton), std::move(title)};
}

bool AdManager::isShownJishaWall() const
{
    return jishaWall_ && jishaWall_->isStart();
}

void AdManager::showJishaWall()
{
    if (!wallPictures_)
        return logDebug("showJishaWall() @ 自社ウォール広告は使用しない設定です。");
    // Made at the first show after each close, so pictures replaced while a wall exists appear
    // only in the next one.
    if (!jishaWall_) {
        jishaWall_ = std::make_shared<Appjisha>(context_, *this, wallPictures_->haikei,
                                                wallPictures_->closeButton, wallPictures_->title);
        jishaWall_->setStopCallback([this](int) { unHideAllAds(); });
    }
    closeInterAdMC();
    closeJishaZengamen();
    hideAllAds();
    jishaWall_->_start();
}

void AdManager::closeJishaWall()
{
    const auto wall = std::exchange(jishaWall_, nullptr);
    if (!wall)
        return;
    if (wall->isStart())
        wall->call_stop(0);
    wall->removeFromParent();
}

} // namespace sorabi
