/*
 * Leaves play for a retry or for stage select, and cuts off the popup's sounds and taps.
 */
#include "play/LeaveScene.h"

#include "app/Main.h"
#include "app/SceneController.h"
#include "kit/MyClickManager.h"
#include "progress/Pro.h"
#include "sound/SoundMaster.h"

namespace sorabi {

void leaveScene(Main& main, const DisplayObject& popup, Destination destination)
{
    const bool retry = destination == Destination::retry;
    // The stage's start() reads this flag to skip its opening.
    if (retry)
        main.pro().setRetryFlg(true);
    main.sceneController().toScene(retry ? SceneClass::GameScene : SceneClass::SelectScene);
    // A caller that wants a click plays it after this call, as ResultPop::leave does.
    main.soundMaster().stopSEAll();
    main.myClickManager().removeEventListenerAll(popup);
}

} // namespace sorabi
