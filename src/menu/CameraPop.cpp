/*
 * Captions a stage snapshot and offers it for sharing. `setPhotoBmd` supplies the picture and
 * `_open` the two texts, so both must have run before the share button has everything to send.
 */
#include "menu/CameraPop.h"

#include "app/Main.h"
#include "kit/BitmapUtil.h"
#include "menu/Pictures.h"
#include "progress/Pro.h"
#include "runtime/Runtime.h"
#include "runtime/TextField.h"
#include "services/SysUtil.h"

#include <fmt/format.h>

namespace sorabi {

namespace {
constexpr double photoScale = 0.85;
constexpr double noPressEffect = 1;
} // namespace

CameraPop::CameraPop(Main& application) : MenuPopUp(application, "CameraPop")
{
    addButton("_in._closeBtn", close, noPressEffect);
    addButton("_in._shareBtn", share, noPressEffect);
}

void CameraPop::setPhotoBmd(const Image& snapshot)
{
    Graphics& graphics = main.runtime().graphics();
    // At 0.85, a 640 x 1120 snapshot becomes 544 x 952. The same copy is shown and shared.
    photo_ = std::make_shared<Image>(BitmapUtil::resize(graphics, snapshot, photoScale, photoScale));
    showCentred(child("_in._photoMC"), BitmapData{graphics, *photo_});
}

void CameraPop::_open()
{
    MenuPopUp::_open();
    const int stageNo = main.pro().getStageSelectNo();
    // The number is padded to two digits, so stage 7 reads "ステージ 07 - " and then its name.
    shareTitleStr = fmt::format("ステージ {:02} - {}", stageNo, main.tables().getStageName(stageNo));
    shareMainStr = shareSignature(main);
    textField("_in._shareTitleTxt").setText(shareTitleStr);
    textField("_in._shareMainTxt").setText(shareMainStr);
}

void CameraPop::onButton(int code)
{
    // Any code but `close` shares and leaves the popup open, so a third button would need a branch
    // of its own.
    if (code == close)
        _close();
    else
        main.sysUtil().openShare(shareTitleStr + "\n" + shareMainStr, photo_);
}

} // namespace sorabi
