/*
 * Shows one stage in one frame of a select page. changeStage() binds the frame, and what it shows
 * then follows the state that Pro holds for that stage, which is asked for anew each time. Photos
 * come and go separately through setPhotosShown(), or step by step through showPhotosInSteps().
 * The unlock animation runs from kaihoAnimStart() through one _loop() a frame until kaihoAnimFlg
 * falls, and the new mark waits for it.
 */
#include "menu/WakuMC.h"

#include "app/Main.h"
#include "kit/BitmapDataMaster.h"
#include "kit/McUtil.h"
#include "menu/Pictures.h"
#include "progress/Pro.h"

namespace sorabi {

namespace {

using Look = StageCard::Look;

constexpr double soleFrameScale = 1.15;
constexpr int lockOpensFrame = 17;
constexpr int titleAppearsFrame = 23;

struct NewMarkPlace {
    Point position;
    std::string_view pointer;
};

// By the position codes of the stage table.
const std::map<int, Point> stampPlaces{{1, {-93.3, -32}},  {2, {91.9, -70.25}}, {3, {-93.3, 19.25}},
                                       {4, {91.9, 22.25}}, {5, {86, 108}},      {6, {86, 38}}};
const std::map<int, NewMarkPlace> newMarkPlaces{{1, {{109, -67}, "shita"}},
                                                {2, {{107.85, -75}, "hidari"}},
                                                {3, {{-104.25, 36.55}, "migi"}},
                                                {4, {{86.85, 35.6}, "hidari"}}};

} // namespace

WakuMC::WakuMC(Main& main, Clip& frame)
    : main_(main), frame_(frame), card_(main, frame.clip("_dialogMC")), stamp_(card_.part("clearStampMC")),
      newMark_(card_.part("newMarkMC")), unlock_(card_.part("kaihoAnimMC")),
      photo_(card_.part("stagePhotoMC")), standardScale_(frame.scaleX())
{
    frame_.gotoAndStop("ANIM_STOP");
}

int WakuMC::state() const
{
    return hasStage() ? main_.pro().checkStageStat(stageNo_) : Tables::STEP_MIKAIHO;
}

// With 40 stages these are 39 and 40.
bool WakuMC::isOneOfLastTwo() const
{
    return stageNo_ >= main_.tables().getStageNum() - 1;
}

void WakuMC::changeStage(int stageNo)
{
    // Stored before the range check, so getStageNo() also returns a number that made the frame
    // unusable.
    stageNo_ = stageNo;
    if (stageNo < 1 || stageNo > main_.tables().getStageNum()) {
        setWakuUnusable();
        return;
    }
    card_.setStage(stageNo);
    showTitleText();
    // Binding alone loads no picture; photos appear here only if the page had already asked for
    // them.
    if (photosShown_)
        showPhotoOfState();
    // The photo and the unlock animation each carry their own copy of the condition boxes, and
    // both must agree.
    showConditions(photo_);
    showConditions(unlock_);
    // A stage cleared earlier shows its stamp already settled, without the animation.
    if (state() == Tables::STEP_CLEAR)
        clearMarkEndStop();
    placeMarks();
}

void WakuMC::setPhotosShown(bool shown)
{
    // Kept even without a stage, so that changeStage() can show the photos once one is bound.
    photosShown_ = shown;
    preparingPhotos_ = false;
    if (!hasStage())
        return;
    if (shown) {
        showPhotoOfState();
    } else {
        // The card, the two thumbnails of the unlock animation and the bitmap master all hold
        // pictures of the stage, so all of them have to let go.
        card_.dropPhotos();
        unlock_.child("stageKaihoSamuneMC").removeAllChildren();
        unlock_.child("stageKaihoSamuneGrayMC").removeAllChildren();
        main_.bitmapDataMaster().letGoOfStagePhotos(stageNo_);
    }
}

// Call it once a frame until it gives true. A frame without a stage has nothing to prepare and
// gives true at once.
bool WakuMC::showPhotosInSteps()
{
    if (hasStage() && !main_.bitmapDataMaster().prepareStagePhotos(stageNo_, !getIsTouch())) {
        preparingPhotos_ = true;
        return false;
    }
    setPhotosShown(true);
    return true;
}

void WakuMC::showPhotoOfState()
{
    if (getIsTouch())
        card_.showPhotos();
    else
        card_.showLockedPhoto();
    letGoOfWhatMadePhotos();
}

// Call it only after the pictures have been handed to the clips that show them.
void WakuMC::letGoOfWhatMadePhotos()
{
    // A photo keeps what it shows, and none of what the stage compiled to make it.
    main_.bitmapDataMaster().letGoOfStagePhotos(stageNo_);
}

void WakuMC::setWakuUnusable()
{
    frame_.hide();
    McUtil::disableTap(frame_);
    frame_.gotoAndStop(frame_.totalFrames());
    // Nothing in this class sets it back, which makes the state final.
    useFlg = false;
}

void WakuMC::showTitleText()
{
    // The name is withheld only in the fully locked state; a stage waiting for its unlock already
    // shows it.
    const bool secret = isOneOfLastTwo() && state() == Tables::STEP_MIKAIHO;
    card_.setTitleText(secret ? "？？？" : main_.tables().getStageName(stageNo_));
}

// While the last two stages are locked, they list what opens them.
void WakuMC::showConditions(Clip& holder) const
{
    const Pro& pro = main_.pro();
    // The last stage but one. With 40 stages, 39 shows box1 and 40 shows box2, each only until it
    // can be chosen.
    const int finale = main_.tables().getStageNum() - 1;
    holder.child("box1").setVisible(!getIsTouch() && stageNo_ == finale);
    holder.child("box2").setVisible(!getIsTouch() && stageNo_ == finale + 1);

    // While the unlock is due every box is ticked, including box1's, which is otherwise unticked.
    const bool opening = state() == Tables::STEP_KAIHO_TAIKI;
    const auto tick = [&](std::string_view box, bool met) {
        holder.clip(box).gotoAndStop(met || opening ? 2 : 1);
    };
    tick("box1.box1", false);
    tick("box2.box1", pro.checkStageStat(finale) >= Tables::STEP_CLEAR_TAIKI);
    tick("box2.box2", pro.getStickerGetMAX() >= Pro::COMPLETE_KAIHO_CNT);
}

// A code that is not in its table leaves the mark where it is.
void WakuMC::placeMarks()
{
    Tables& tables = main_.tables();
    if (const auto place = stampPlaces.find(tables.getClearPos(stageNo_)); place != stampPlaces.end())
        stamp_.setPosition(place->second);
    if (const auto place = newMarkPlaces.find(tables.getNewPos(stageNo_)); place != newMarkPlaces.end()) {
        newMark_.setPosition(place->second.position);
        for (const std::string_view pointer : {"hidari", "shita", "migi"})
            newMark_.child(pointer).setVisible(pointer == place->second.pointer);
    }
}

void WakuMC::_stop()
{
    if (!hasStage())
        return;
    McUtil::stopAllMovieClips(frame_);
    frame_.gotoAndStop("ANIM_STOP");
    photo_.gotoAndStop(1);
    card_.setLook(Look::resting);
    showTitleText();
    // For these two, the title picture and the sticker row stay away while the stage is locked,
    // and also while its clear is still waiting to be shown.
    if (isOneOfLastTwo() && (!getIsTouch() || state() == Tables::STEP_CLEAR_TAIKI)) {
        card_.removeTitlePicture();
        card_.showStickerRow(std::nullopt);
    }
    if (state() == Tables::STEP_NEW)
        newMarkPlay();
}

void WakuMC::_start()
{
    if (!hasStage())
        return;
    frame_.gotoAndPlay("ANIM_START");
    photo_.gotoAndPlay(1);
    card_.setLook(Look::selected);
    card_.setTitleText(main_.tables().getStageName(stageNo_));
}

// Works from the standard scale and not from the current one, so repeated calls do not add up.
void WakuMC::scaleChange(double scale)
{
    frame_.setScale(standardScale_ * scale);
}

// This one does add up: a second call would make it 1.15 * 1.15 = 1.3225 times the first size.
void WakuMC::LastscaleChange()
{
    standardScale_ *= soleFrameScale;
    scaleChange();
}

bool WakuMC::prepareUnlock()
{
    return !hasStage() || main_.bitmapDataMaster().prepareStagePhotos(stageNo_, false);
}

void WakuMC::kaihoAnimStart()
{
    if (!hasStage())
        return;
    // Lets _loop() run, makes checkKaihoMarkAnimEnd() false and holds newMarkPlay() back until the
    // last frame.
    kaihoAnimFlg = true;
    unlock_.show();
    BitmapDataMaster& pictures = main_.bitmapDataMaster();
    showCentred(unlock_.child("stageKaihoSamuneMC"), photoOrStandIn(main_, pictures.getStageBmp1(stageNo_)));
    showCentred(unlock_.child("stageKaihoSamuneGrayMC"), pictures.getStageGreyBmp(stageNo_));
    // The card gets its open photos now, so they are in place when the animation hides itself.
    card_.showPhotos();
    letGoOfWhatMadePhotos();
}

// Must run exactly once for each frame of the animation. The cues compare frame numbers for
// equality, so a skipped frame loses its cue and a repeated one sounds twice.
void WakuMC::_loop()
{
    if (!hasStage() || !kaihoAnimFlg)
        return;
    if (unlock_.currentFrame() == 1)
        unlock_.gotoAndPlay(2);
    if (unlock_.currentFrame() == lockOpensFrame)
        main_.playSE("SE_KAIHOU");
    if (unlock_.currentFrame() == titleAppearsFrame) {
        card_.showTitlePicture(Look::resting);
        card_.showStickerRow(Look::resting);
    }
    if (unlock_.onLastFrame()) {
        kaihoAnimFlg = false;
        unlock_.hide();
        // The stage's state may have changed since the boxes were last set, so they are worked out
        // again.
        showConditions(photo_);
        McUtil::playAllMovieClips(newMark_);
    }
}

void WakuMC::clearMarkPlay()
{
    if (hasStage())
        McUtil::playAllMovieClips(stamp_);
}

void WakuMC::clearMarkEndStop()
{
    if (!hasStage())
        return;
    stamp_.show();
    stamp_.gotoAndStop(stamp_.totalFrames());
}

bool WakuMC::checkClearMartAnimEnd()
{
    if (!hasStage())
        return false;
    // An unlock under way takes precedence and is advanced here, so the caller must not call
    // _loop() as well in the same frame. The answer is then whether the unlock has ended.
    if (kaihoAnimFlg) {
        _loop();
        return checkKaihoMarkAnimEnd();
    }
    if (stamp_.currentLabel() == "SE_PON")
        main_.playSE("SE_PON");
    return stamp_.onLastFrame();
}

void WakuMC::newMarkPlay()
{
    // During an unlock the mark stays still; _loop() starts it at the end.
    if (!hasStage() || kaihoAnimFlg)
        return;
    newMark_.show();
    newMark_.gotoAndPlay("loop");
}

void WakuMC::newMarkStop()
{
    if (hasStage())
        newMark_.gotoAndStop(1);
}

} // namespace sorabi
