/*
 * Shows one item's picture and keeps its tag, which doubles as the record of whether an item is
 * held.
 */
#include "play/ItemMC.h"

#include "app/Main.h"
#include "kit/BitmapDataMaster.h"
#include "kit/MyClickManager.h"

#include <fmt/format.h>

namespace sorabi {

ItemMC::ItemMC(Main& main, std::string name)
    : DisplayObject(std::move(name)), main_(main), picture_(add<Bitmap>())
{
    // The sample picture does not count as an item: itemTag stays empty, so a press leaves
    // touchFlg false.
    showPicture("BMP_ITEM_SAMPLE");
    main.myClickManager().addEventListenerDown(*this,
                                               [this](const PointerEvent&) { touchFlg = holdsItem(); });
}

std::string ItemMC::tagOf(std::string_view stageTag, int itemNo)
{
    return fmt::format("BMP_{}_{}", stageTag, itemNo);
}

ItemMC& ItemMC::replacing(DisplayObject& standIn, Main& main)
{
    auto& item = standIn.parent()->add<ItemMC>(main, standIn.name());
    item.setPosition(standIn.position());
    item.setScale(standIn.scaleX(), standIn.scaleY());
    standIn.removeFromParent();
    return item;
}

void ItemMC::_start(std::string tag, int slotNo)
{
    showPicture(tag);
    // The tag is moved only after showPicture has used it.
    itemTag = std::move(tag);
    itemListNo = slotNo;
    show();
}

void ItemMC::_close()
{
    hide();
    // The bitmap stays in picture_; the cleared tag is what marks this as empty.
    itemTag.clear();
    itemListNo = 0;
}

void ItemMC::showPicture(const std::string& name)
{
    constexpr Size naturalSize{200, 200};
    picture_.setBitmapData(main_.bitmapDataMaster().getItemBmp(name));
    picture_.fitInto(Rect::centred(naturalSize));
}

} // namespace sorabi
