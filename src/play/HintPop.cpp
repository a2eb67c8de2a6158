/*
 * Lists a stage's hints and unlocks the next one in return for a video. A press on a locked hint
 * stores its number and opens KaihoPop, whose video button raises adFlg. HintPop takes that flag
 * in its own tick, requests the video, and gets the answer in videoEnded, which saves the unlock
 * and redraws the list. The number in selectHintNo has to last from the press to that answer.
 */
#include "play/HintPop.h"

#include "ads/AdManager.h"
#include "app/Main.h"
#include "kit/McUtil.h"
#include "progress/Pro.h"
#include "runtime/TextField.h"

#include <fmt/format.h>

namespace sorabi {
namespace {

// The codes up to Tables::maxHints are those of the hint buttons.
enum Button { closeButton = Tables::maxHints + 1, videoButton };

enum HintFrame { locked = 1, unlocked };

} // namespace

KaihoPop::KaihoPop(Main& application)
    : TimelinePop(application, "KaihoPop", /*openSec=*/1, /*closeSec=*/1.5, {"_in._closeBtn", closeButton}),
      adBtn_(addButton("_in._adBtn", videoButton))
{
}

void KaihoPop::play_loop()
{
    // Taken on each tick, whatever the state, so a press made while the popup is still opening or
    // closing is thrown away.
    const int button = takeBtnFlg();
    TimelinePop::play_loop();
    if (stat != STAT_OPENED)
        return;
    if (button == videoButton)
        adFlg = true;
    else if (button == closeButton)
        _close();
}

void KaihoPop::changeAdBtnEnabled(bool on)
{
    on ? McUtil::enableTap(adBtn_) : McUtil::disableTap(adBtn_);
}

NoAdPop::NoAdPop(Main& application)
    : TimelinePop(application, "NoAdPop", /*openSec=*/1, /*closeSec=*/1,
                  {.path = "_in._closeBtn", .code = closeButton, .pressScale = 1})
{
}

void NoAdPop::play_loop()
{
    TimelinePop::play_loop();
    // The state is tested first, so a press is not taken here before the popup is fully open.
    if (stat == STAT_OPENED && takeBtnFlg() == closeButton)
        _close();
}

// popupManager has to be declared before kaihoPop, which is bound to the popup that regist
// returns.
HintPop::HintPop(Main& application)
    : TimelinePop(application, "HintPop", /*openSec=*/1, /*closeSec=*/1, {"_in._closeBtn", closeButton}),
      popupManager(child("popDummy"), this), kaihoPop(popupManager.regist<KaihoPop>(main))
{
    popupManager.regist<NoAdPop>(main);
    popupManager._init();
    for (int hintNo = 1; hintNo <= Tables::maxHints; ++hintNo)
        addButton("_in." + hintButton(hintNo).name(), hintNo);
}

Clip& HintPop::hintButton(int hintNo) const
{
    return clip(fmt::format("_in._hint{}Btn", hintNo));
}

void HintPop::_open()
{
    TimelinePop::_open();
    // Read at each opening, because the selected stage may have changed, and before checkHintBox,
    // which looks hints up by it.
    stageNo = main.pro().getStageSelectNo();
    checkHintBox();
}

void HintPop::checkHintBox()
{
    // Turns false at the first locked hint, which hides those after it. With hint 1 unlocked and
    // hint 2 locked, 1 shows its words, 2 shows as locked and 3 is hidden.
    bool earlierAreOpen = true;
    for (int hintNo = 1; hintNo <= Tables::maxHints; ++hintNo) {
        const bool isOpen = main.pro().getHintKaihoFlg(stageNo, hintNo);
        Clip& button = hintButton(hintNo);
        // The stage's hint count limits locked hints alone: an unlocked one shows even beyond it.
        button.setVisible(earlierAreOpen && (isOpen || hintNo <= main.tables().getHintNum(stageNo)));
        button.gotoAndStop(isOpen ? unlocked : locked);
        // An unlocked hint takes no taps, so it cannot be chosen for a video again.
        isOpen ? McUtil::disableTap(button) : McUtil::enableTap(button);

        TextField& number = button.textField("_noText");
        TextField& words = button.textField("_hintText");
        number.setText(fmt::format("ヒント {}", hintNo));
        words.setText(isOpen ? main.tables().getHintContent(stageNo, hintNo) : "");
        number.setVisible(isOpen);
        words.setVisible(isOpen);
        earlierAreOpen = earlierAreOpen && isOpen;
    }
}

void HintPop::play_loop()
{
    TimelinePop::play_loop();
    if (stat != STAT_OPENED)
        return;

    popupManager.play_loop();
    if (kaihoPop.visible()) {
        kaihoPop.play_loop();
        // Clearing the flag as it is read makes one press ask for one video.
        if (std::exchange(kaihoPop.adFlg, false))
            requestVideo();
    }

    if (const int button = takeBtnFlg(); button == closeButton) {
        _close();
    } else if (button != 0) {
        // The code is the hint's number, as the constructor registered it.
        selectHintNo = button;
        popupManager.openPopUp<KaihoPop>();
    }
}

void HintPop::requestVideo()
{
    // In this mode the hint is unlocked at once, without a video.
    if (main.pro().NOAD_MODE > 0) {
        videoEnded(VideoAdResult::FINISHED);
        return;
    }
    // Keeps a second press from requesting another video while this one is pending.
    kaihoPop.changeAdBtnEnabled(false);
    // The video's panels stand where the unlock popup's does, which would peek out beneath them.
    kaihoPop.call_toHaimen();
    video_ = main.adManager().playRewardedAd("Hint", [this](VideoAdResult result) { videoEnded(result); });
}

void HintPop::videoEnded(VideoAdResult result)
{
    // Undoes what requestVideo did to the popup, whatever the result, so that the player can press
    // again.
    kaihoPop.toSaizenmen();
    kaihoPop.changeAdBtnEnabled(true);
    switch (result) {
    case VideoAdResult::FINISHED:
        // Saved before checkHintBox, which reads the unlock back to show the words and reveal the
        // next hint.
        main.pro().setHintKaihoFlg(stageNo, std::exchange(selectHintNo, 0));
        checkHintBox();
        kaihoPop._close();
        break;
    // The popup stays open and selectHintNo is kept, so another press of the video button tries
    // for the same hint.
    case VideoAdResult::CANCELED:
        break;
    case VideoAdResult::FAILED:
    case VideoAdResult::TIMEOUT:
        popupManager.openPopUp<NoAdPop>();
        break;
    }
}

} // namespace sorabi
