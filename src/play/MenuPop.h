#pragma once

#include "kit/PopUpManager.h"
#include "play/TimelinePop.h"

namespace sorabi {

class StickerPop;

/// The menu during play: hint, retry, stage select, share, and the stage's stickers as they stood at its
/// start.
class MenuPop : public TimelinePop {
public:
    explicit MenuPop(Main& application);

    void _open() override;
    void play_loop() override;

    // Requests for the play scene, which clears them.
    bool onHintFlg = false;
    bool onShareFlg = false;

private:
    PopUpManager popupManager;
    StickerPop& stickerPop;
};

} // namespace sorabi
