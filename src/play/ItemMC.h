#pragma once

#include "runtime/Bitmap.h"

namespace sorabi {

class Main;

/// One item's picture, centred: in a slot of the bar, under the finger, or in the item-get popup.
class ItemMC : public DisplayObject {
public:
    explicit ItemMC(Main& main, std::string name = {});

    /// The name of an item's picture.
    static std::string tagOf(std::string_view stageTag, int itemNo);
    /// Puts a new one in the place of a layout's stand-in, under the same name.
    static ItemMC& replacing(DisplayObject& standIn, Main& main);

    void _start(std::string tag, int slotNo = 0);
    void _close();
    bool holdsItem() const { return !itemTag.empty(); }
    /// 0 when it is empty.
    int itemNo() const { return holdsItem() ? itemTag.back() - '0' : 0; }

    std::string itemTag;
    int itemListNo = 0;    ///< Of the dragged copy: the slot that its item came from.
    bool touchFlg = false; ///< It was pressed while it held an item. Its reader clears this.

private:
    void showPicture(const std::string& name);

    Main& main_;
    Bitmap& picture_;
};

} // namespace sorabi
