#pragma once

#include "app/GamePopUp.h"
#include "kit/PopUpManager.h"
#include "play/LeaveScene.h"

#include <optional>

namespace sorabi {

class StageResultBase;
class StickerPop;

/// The end of a play: it fades in, makes its entrance, replays the ending with the stickers it awarded, and a
/// second later offers its buttons. It never closes; retry and stage select leave the scene.
class ResultPop : public GamePopUp {
public:
    /// A popup that the play scene is to open over the result.
    struct Request {
        enum Kind { hint, shareStage, line, shareSticker } kind;
        int stickerNo = 0;
    };

    explicit ResultPop(Main& application);

    /// Sets it up, once the progress model has been told of the ending.
    void _set(std::string_view endTag);
    /// Starts the entrance.
    void _openStart();
    /// Its own step, besides the fade that the popup manager drives.
    void _loop();
    /// Brings the rectangle advertisement back after a popup on top has closed.
    void closeCallBack();
    /// The result itself stays in sight behind what opens over it; the sticker popup on it gives way.
    void call_toHaimen() override { popupManager.call_toHaimen(); }
    void toSaizenmen() override { popupManager.toSaizenmen(); }

    bool resultStartFlg = false; ///< The entrance has started.
    // Requests for the play scene, which clears them.
    std::optional<Request> openFlg;
    bool mcStopFlg = false; ///< The stage is out of sight, and may stop for good.

private:
    enum class Phase { entrance, buttonDelay, ready };

    void takeStickers(bool isClear);
    void addButtons(bool isClear);
    void act(int button);
    void leave(Destination destination);

    PopUpManager popupManager;
    StickerPop& stickerPop;
    StageResultBase* resultMC = nullptr;
    Phase animStat = Phase::entrance;
    int delayCnt = 1;
    std::vector<int> resultStickerArr; ///< Global numbers, in the order shown.
    std::vector<int> resultnewStickerArr;
};

} // namespace sorabi
