#include "play/ItemGetPop.h"

#include "kit/McUtil.h"

namespace sorabi {
namespace {

constexpr int okButton = 1;

} // namespace

ItemGetPop::ItemGetPop(Main& application)
    : TimelinePop(application, "ItemGetPop", timelineSec, timelineSec, {"_in.okBtn", okButton}),
      itemMC(ItemMC::replacing(child("_in.itemMC"), main))
{
    McUtil::disableTap(itemMC);
    addFrameScript(totalFrames(), [this] { frameEnd(); });
}

void ItemGetPop::_openItemGet(std::string_view stageTag, int itemNo)
{
    // A press left from the last showing must not close this one.
    btnFlg = 0;
    itemMC._start(ItemMC::tagOf(stageTag, itemNo));
    _open();
}

void ItemGetPop::play_loop()
{
    TimelinePop::play_loop();
    if (stat == STAT_OPENED && takeBtnFlg() == okButton)
        _close();
}

} // namespace sorabi
