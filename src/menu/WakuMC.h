#pragma once

#include "menu/StageCard.h"
#include "progress/Tables.h"

namespace sorabi {

/// One stage's frame on a select page: its two looks, its clear stamp, its new mark and its unlock animation.
/// The page decides which frame a touch belongs to.
///
/// Until it is bound to a stage, and for good once it is unusable, a frame ignores its looks and animations.
class WakuMC {
public:
    WakuMC(Main& main, Clip& frame);

    /// Binds it. A number that is no stage's makes it unusable.
    void changeStage(int stageNo);
    /// A frame shows its stage's photos only while its page is on screen or beside it, so that the select
    /// screen holds the pictures of the pages near and not of every stage.
    void setPhotosShown(bool shown);
    bool photosShown() const { return photosShown_; }
    /// Readies its photos a frame's share at a time, and shows them once they are ready; true when it did.
    bool showPhotosInSteps();
    /// Whether it holds photos, or some of what they are made of.
    bool holdsPhotos() const { return photosShown_ || preparingPhotos_; }
    void setWakuUnusable();
    bool getUseFlg() const { return useFlg; }
    int getStageNo() const { return stageNo_; }
    /// Whether its stage can be chosen.
    bool getIsTouch() const { return state() >= Tables::STEP_NEW; }
    /// Its stage's state; a frame without a stage counts as locked.
    int state() const;
    Clip& clip() const { return frame_; }

    /// The resting look and the selected look.
    void _stop();
    void _start();
    /// A multiple of its standard scale.
    void scaleChange(double scale = 1);
    /// Enlarges it for good, for a page that it has to itself.
    void LastscaleChange();

    /// Readies a step of the photos that its unlock shows; true once they are ready.
    bool prepareUnlock();
    void kaihoAnimStart();
    /// One frame of the unlock animation.
    void _loop();
    bool checkKaihoMarkAnimEnd() const { return hasStage() && !kaihoAnimFlg; }

    void clearMarkPlay();
    void clearMarkEndStop();
    /// One frame of the wait for the stamp, which sounds as it lands. True once it has settled.
    bool checkClearMartAnimEnd();

    void newMarkPlay();
    void newMarkStop();

private:
    bool hasStage() const { return useFlg && stageNo_ != 0; }
    bool isOneOfLastTwo() const;
    void showTitleText();
    void showConditions(Clip& holder) const;
    void placeMarks();
    void showPhotoOfState();
    void letGoOfWhatMadePhotos();

    Main& main_;
    Clip& frame_;
    StageCard card_;
    Clip& stamp_;
    Clip& newMark_;
    Clip& unlock_;
    Clip& photo_;
    double standardScale_;
    int stageNo_ = 0;
    bool useFlg = true;
    bool kaihoAnimFlg = false;
    bool photosShown_ = false;
    bool preparingPhotos_ = false;
};

} // namespace sorabi
