/*
 * Carries the title through the scene's life: the constructor sets up sound, _start() begins the
 * frame loop and prepares the advertisements and the first-run look, and play_loop() passes each
 * frame on to the title. Both _remove() and _taiki() stop the loop and close the advertisements.
 */
#include "menu/TitleScene.h"

#include "ads/AdManager.h"
#include "app/Main.h"
#include "kit/McUtil.h"
#include "kit/MyClickManager.h"
#include "menu/TitleMC.h"
#include "progress/Pro.h"
#include "sound/SoundMaster.h"

namespace sorabi {

TitleScene::TitleScene(Main& application) : IFScene(application, "TitleScene"), _titleMC(add<TitleMC>(main))
{
    constexpr int switchOff = 2;
    Pro& pro = main.pro();
    SoundMaster& sounds = main.soundMaster();
    pro.StageVolSet();
    // A stored 80 becomes 0.8. Volumes and switches are applied before playBGM(), so the music
    // starts under the player's settings.
    sounds.setSeVol(pro.isSEVol / 100.0);
    if (pro.isBGMFlg == switchOff)
        sounds.volOffBGM();
    if (pro.isSEFlg == switchOff)
        sounds.volOffSE();
    sounds.playBGM("BGM_MAIN");
}

void TitleScene::_start()
{
    startLoop();
    AdManager& ads = main.adManager();
    ads.setHouchiOn(false);
    ads.setChudanFukkiOn(false);
    if (ads.zengamenCnt == 0)
        ads.showJishaZengamen();
    if (main.pro().TEST_MODE > 0)
        ads.enableVideoAdSkipMode();
    _titleMC.titleTutorialSet();
}

void TitleScene::play_loop()
{
    _titleMC._loop();
}

void TitleScene::_remove()
{
    stopLoop();
    main.myClickManager().removeEventListenerAll(*this);
    main.adManager().closeAllAdsAndJisha();
    McUtil::stopAllMovieClips(*this);
}

// Unlike _remove(), this also stops the music, but keeps the listeners.
void TitleScene::_taiki()
{
    stopLoop();
    main.adManager().closeAllAdsAndJisha();
    main.soundMaster().stopBGM();
}

} // namespace sorabi
