/*
 * Fills the play header and the opening banner with the stage's number and title, then moves them
 * a tick at a time. Both classes hold a plain reference to a clip made elsewhere, so that clip
 * must outlive them. The caller drives them by calling headerMove and step repeatedly.
 */
#include "play/StageCaptions.h"

#include "app/Main.h"
#include "base/Str.h"
#include "kit/BitmapDataMaster.h"
#include "kit/McUtil.h"
#include "play/StickerBox.h"
#include "runtime/TextField.h"

namespace sorabi {
namespace {

std::string stageLabel(int stageNo)
{
    return "ステージ" + Str::zeroPadding(stageNo, 2);
}

} // namespace

PlayHeader::PlayHeader(Main& main, Clip& header, int stageNo) : headerMC(header)
{
    header.textField("_noText").setText(stageLabel(stageNo));
    header.textField("_titleText").setText(main.tables().getStageName(stageNo));
    McUtil::disableTap(header.child("_titleHaikeiMC"));

    // These frames are numbered differently from StickerMark, where got is 1 and missing is 2, so
    // a plain cast would show the wrong picture.
    enum MarkFrame { missing = 1, got, none };
    for (int markNo = 1; const StickerMark mark : stickerMarks(main)) {
        header.clip("stickerBox.chackBox" + std::to_string(markNo++))
            .gotoAndStop(mark == StickerMark::none      ? none
                         : mark == StickerMark::missing ? missing
                                                        : got);
    }

    if (main.pro().getTutorialFlg()) {
        for (const auto* part : {"soundBtn", "menuBtn", "stickerBox"})
            header.child(part).hide();
        McUtil::disableTap(header);
    }
}

void PlayHeader::headerMoveSet()
{
    constexpr Point outOfSight{0, -200};
    constexpr double headerMoveSpeed = 0.8;
    motion_.emplace(headerMC.position(), headerMC.position() + outOfSight, headerMoveSpeed);
    McUtil::disableTap(headerMC);
}

// Idle until headerMoveSet has made a glide. On arrival the glide is dropped, so later calls do
// nothing, and the header takes taps again.
void PlayHeader::headerMove()
{
    if (!motion_)
        return;
    headerMC.setPosition(motion_->step());
    if (motion_->arrived()) {
        motion_.reset();
        McUtil::enableTap(headerMC);
    }
}

TitleCall::TitleCall(Main& main, Clip& clip, int stageNo) : titleCallMC(clip)
{
    McUtil::disableTap(clip);
    if (main.pro().getRetryFlg() || main.pro().getTutorialFlg()) {
        clip.stop();
        clip.hide();
        return;
    }

    constexpr Size motifSize{224, 224};
    Tables& tables = main.tables();
    clip.textField("noText._noText").setText(stageLabel(stageNo));
    clip.textField("titleText._titleText").setText(tables.getStageName(stageNo));
    if (const auto motif = main.bitmapDataMaster().getTitleMotifBmp(tables.getStageTag(stageNo)))
        clip.child("motif").add<Bitmap>(motif).fitInto(Rect::centred(motifSize));
}

// A banner hidden by the constructor does not count as running, so the test for frame 1 is what
// sets it going. It then plays on unseen towards the START label.
bool TitleCall::step()
{
    if (isRunning() || titleCallMC.currentFrame() == 1)
        titleCallMC.play();
    return titleCallMC.currentLabel() == "START";
}

// A hidden banner is left alone, since step could not restart it beyond frame 1.
void TitleCall::freeze()
{
    if (isRunning())
        titleCallMC.stop();
}

} // namespace sorabi
