#pragma once

#include "kit/PopUpManager.h"

namespace sorabi {

class CameraPop;
class HintPop;
class ItemGetPop;
class LinePop;
class Main;
class MenuPop;
class ResultPop;
class SettingPop;
class SharePop;
class STAGE_BASE;

/// The play screen's eight popups: what opens each, and what they ask of each other. Whichever opens over the
/// stage pauses it; the stage resumes by itself on its next tick.
class PlayPopups {
public:
    PlayPopups(Main& main, DisplayObject& layer, STAGE_BASE& stage);
    ~PlayPopups();

    /// The popup manager's step, which every frame has.
    void play_loop() { popupManager.play_loop(); }
    /// Serves the popup that is up. False when none is, and the stage may have its tick.
    bool popLoop();

    void openMenu();
    void openSettings();
    /// Photographs the stage as the screen shows it, without its start button.
    void openCamera(int tileNo);
    /// Fades the result in. Its entrance follows a second later.
    void openResult(std::string_view endTag);
    bool resultHasStarted() const;

    ItemGetPop& itemGet() const { return itemGetPop; }

private:
    void pauseWithClick();
    void menuLoop();
    void resultLoop();
    void shareStage();

    Main& main_;
    STAGE_BASE& stage_;
    PopUpManager popupManager;
    MenuPop& menuPop;
    ItemGetPop& itemGetPop;
    HintPop& hintPop;
    ResultPop& resultPop;
    SharePop& sharePop;
    CameraPop& cameraPop;
    LinePop& linePop;
    SettingPop& settingPop;
    int endDelayFlg = 0; ///< Counts from the ending to the result's entrance; 0 before and after.
};

} // namespace sorabi
