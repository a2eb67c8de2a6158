#pragma once

#include "ads/AdTypes.h"
#include "kit/PopUpManager.h"
#include "play/TimelinePop.h"

namespace sorabi {

/// Asks whether the player will watch a video for the next hint.
class KaihoPop : public TimelinePop {
public:
    explicit KaihoPop(Main& application);

    void play_loop() override;
    void changeAdBtnEnabled(bool on);

    bool adFlg = false; ///< The video button was pressed. Its owner clears this.

private:
    Clip& adBtn_;
};

/// Says that no video could be played.
class NoAdPop : public TimelinePop {
public:
    explicit NoAdPop(Main& application);

    void play_loop() override;
};

/// The stage's unlocked hints in order, and after them the next one, which a rewarded video unlocks.
class HintPop : public TimelinePop {
public:
    explicit HintPop(Main& application);

    void _open() override;
    void play_loop() override;

private:
    Clip& hintButton(int hintNo) const;
    void checkHintBox();
    void requestVideo();
    void videoEnded(VideoAdResult result);

    PopUpManager popupManager;
    KaihoPop& kaihoPop;
    int stageNo = 0;
    int selectHintNo = 0; ///< The hint that is being unlocked.
    Subscription video_;
};

} // namespace sorabi
