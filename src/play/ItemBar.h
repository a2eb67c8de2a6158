#pragma once

#include "play/ItemMC.h"

#include <array>
#include <span>

namespace sorabi {

class ItemGetPop;
class STAGE_BASE;

/// The five slots at the bottom of the play screen, and the item that the player drags out of them. Items
/// fill the slots from the left; only the one being dragged leaves a gap.
class ItemBar {
public:
    static constexpr int ITEM_MAX = 5;

    /// Hides the scene's `footerMC`, listens to the scene's pointer and lays the dragged copy on top of it.
    ItemBar(Main& main, DisplayObject& scene, STAGE_BASE& stage, std::string stageTag, ItemGetPop& popup);
    ItemBar(const ItemBar&) = delete;
    ItemBar& operator=(const ItemBar&) = delete;

    /// Carries out and clears the stage's requests for items and for the bar.
    void takeRequests();
    /// Moves the bar, then picks up, drags or drops.
    void step();
    /// The numbers of the items in the slots, from the left.
    std::vector<int> items() const;

private:
    enum class Motion { down, rising, up, falling };
    enum class Pointer { none, press, move, release };
    enum class Popup { skip, show };

    void give(int itemNo, Popup popup);
    void itemGosei(int made, std::span<const int> ingredients);
    void startFooterUp();
    void startFooterDown();
    void itemAllEnabled(bool on);
    void itemExchange(int emptiedSlotNo);
    ItemMC& slot(int slotNo) const { return *itemMCs.at(slotNo - 1); }

    void placeFooter(double y);
    void footerLoop();
    /// An item that arrives without the item-get popup pops into its slot, so that the player sees it come.
    void arrivalLoop();
    void endArrival();
    void itemLoop();
    void mouseLoop();
    void drop();
    void returnDragged();
    void parkDragged();

    Main& main_;
    STAGE_BASE& stage_;
    std::string stageTag_;
    ItemGetPop& popup_;
    DisplayObject& footerMC;
    const double footerTopY;
    const double footerBottomY;
    const double footerMoveSpeed;
    Motion footerStat = Motion::down;

    std::array<ItemMC*, ITEM_MAX> itemMCs{};
    int itemNum = 0; ///< The dragged item counts until it is used.
    int arrivingSlot_ = 0;
    std::size_t arrivalFrame_ = 0;
    double slotScale_ = 1; ///< The arriving slot's own scale, which the pop comes back to.
    ItemMC& catchItem;
    Pointer mouseFlg = Pointer::none; ///< The last event since the last step.
    Point mousePoint;
    Subscription releaseAnywhere_;
};

} // namespace sorabi
