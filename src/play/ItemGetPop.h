#pragma once

#include "play/ItemMC.h"
#include "play/TimelinePop.h"

namespace sorabi {

/// Shows the item that the player has just got, until OK is pressed.
class ItemGetPop : public TimelinePop {
public:
    explicit ItemGetPop(Main& application);

    /// While it shows an item already, it starts again with this one.
    void _openItemGet(std::string_view stageTag, int itemNo);
    void play_loop() override;
    /// The item shown last, for the close callback.
    int itemNo() const { return itemMC.itemNo(); }

private:
    ItemMC& itemMC;
};

} // namespace sorabi
