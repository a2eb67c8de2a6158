#include "play/ItemBar.h"

#include "app/Main.h"
#include "base/AppState.h"
#include "kit/MyClickManager.h"
#include "play/ItemGetPop.h"
#include "play/STAGE_BASE.h"
#include "runtime/Runtime.h"
#include "sound/SoundMaster.h"

#include <algorithm>

namespace sorabi {
namespace {

constexpr double barTravel = 200;
constexpr double barSeconds = 0.3;
constexpr double draggedScale = 0.5;
constexpr Point aboveFinger{0, -50};
constexpr Point parked{2000, 2000};

} // namespace

ItemBar::ItemBar(Main& main, DisplayObject& scene, STAGE_BASE& stage, std::string stageTag, ItemGetPop& popup)
    : main_(main), stage_(stage), stageTag_(std::move(stageTag)), popup_(popup),
      footerMC(scene.child("footerMC")), footerTopY(footerMC.y()), footerBottomY(footerTopY + barTravel),
      footerMoveSpeed(barTravel / (main.fps * barSeconds)), catchItem(scene.add<ItemMC>(main, "catchItem"))
{
    footerMC.hide();
    for (int slotNo = 1; ItemMC * &item : itemMCs) {
        item = &ItemMC::replacing(footerMC.child("_itemMC" + std::to_string(slotNo++)), main);
        item->_close();
    }
    itemAllEnabled(false);
    catchItem.setScale(draggedScale);
    parkDragged();

    const auto follow = [this](Pointer kind) {
        return [this, kind](const PointerEvent& event) {
            mouseFlg = kind;
            mousePoint = event.screen + aboveFinger;
        };
    };
    main.myClickManager().addEventListenerDownUp(
        scene, follow(Pointer::press), [this](const PointerEvent&) { mouseFlg = Pointer::release; });
    main.myClickManager().addEventListenerMove(scene, follow(Pointer::move));
    // The scene hears a release only over something of its own that takes taps, and the stage takes none
    // while it slides to another tile: a drag let go of there would leave its item hanging in the air.
    releaseAnywhere_ =
        main.runtime().root().on(PointerEvent::Type::release, [this](const PointerEvent& event) {
            if (!catchItem.holdsItem())
                return;
            mouseFlg = Pointer::release;
            mousePoint = event.screen + aboveFinger;
        });
}

std::vector<int> ItemBar::items() const
{
    std::vector<int> numbers;
    for (const ItemMC* item : itemMCs)
        if (item->holdsItem())
            numbers.push_back(item->itemNo());
    return numbers;
}

void ItemBar::takeRequests()
{
    if (const auto recipe = std::exchange(stage_.GOSEI_ARR, {}); !recipe.empty())
        itemGosei(recipe.front(), std::span{recipe}.subspan(1));
    if (const int itemNo = std::exchange(stage_.getItemNo, 0); itemNo > 0)
        give(itemNo, Popup::show);
    for (const int itemNo : std::exchange(stage_.getNoPopItemNoArr, {}))
        give(itemNo, Popup::skip);

    const auto move = std::exchange(stage_.footerCheckFlg, std::nullopt);
    if (move == BarMove::raise)
        startFooterUp();
    else if (move == BarMove::lower)
        startFooterDown();
}

void ItemBar::give(int itemNo, Popup popup)
{
    if (itemNum == ITEM_MAX)
        return;
    slot(++itemNum)._start(ItemMC::tagOf(stageTag_, itemNo));
    stage_.setIsItemFull(itemNum == ITEM_MAX);
    if (popup == Popup::show) {
        popup_.setCallBackFunction([this] { stage_.callBackItemGet(popup_.itemNo()); });
        popup_._openItemGet(stageTag_, itemNo);
        stage_.mcAllStop();
        main_.soundMaster().playSE("SE_ITEM_GET");
    } else {
        endArrival();
        arrivingSlot_ = itemNum;
        slotScale_ = slot(itemNum).scaleX();
    }
    startFooterUp();
}

void ItemBar::itemGosei(int made, std::span<const int> ingredients)
{
    returnDragged(); // It may be one of the ingredients.
    for (const int ingredient : ingredients) {
        for (int slotNo = 1; slotNo <= itemNum; ++slotNo) {
            if (slot(slotNo).itemNo() == ingredient)
                itemExchange(slotNo);
        }
    }
    give(made, Popup::show);
}

/// Takes the slot's item out of the bar, and closes the gap.
void ItemBar::itemExchange(int emptiedSlotNo)
{
    endArrival();
    for (int slotNo = emptiedSlotNo; slotNo < itemNum; ++slotNo)
        slot(slotNo)._start(slot(slotNo + 1).itemTag);
    slot(itemNum--)._close();
}

void ItemBar::startFooterUp()
{
    if (itemNum == 0 || footerStat == Motion::up)
        return;
    if (footerStat == Motion::down)
        placeFooter(footerBottomY);
    footerStat = Motion::rising;
    footerMC.show();
}

void ItemBar::startFooterDown()
{
    footerStat = Motion::falling;
    itemAllEnabled(false);
}

void ItemBar::itemAllEnabled(bool on)
{
    for (ItemMC* item : itemMCs)
        on ? McUtil::enableTap(*item) : McUtil::disableTap(*item);
}

void ItemBar::step()
{
    footerLoop();
    arrivalLoop();
    itemLoop();
    mouseLoop();
}

void ItemBar::placeFooter(double y)
{
    footerMC.setY(y);
    // A screen taller than the design shows what lies below it, where the falling bar would come out from
    // under the banner: it is cut off at the design's bottom edge.
    constexpr double far = 10'000;
    footerMC.setCrop(Rect{-far, -far, 2 * far, AppState::stageHeight - y + far});
}

void ItemBar::footerLoop()
{
    if (footerStat == Motion::rising) {
        placeFooter(std::max(footerMC.y() - footerMoveSpeed, footerTopY));
        if (footerMC.y() == footerTopY) {
            footerStat = Motion::up;
            itemAllEnabled(true);
        }
    } else if (footerStat == Motion::falling) {
        placeFooter(std::min(footerMC.y() + footerMoveSpeed, footerBottomY));
        if (footerMC.y() == footerBottomY) {
            footerStat = Motion::down;
            footerMC.hide();
        }
    }
}

void ItemBar::arrivalLoop()
{
    // Big at once, then a little overshoot below its size and back.
    static constexpr std::array scales{1.6, 1.45, 1.3, 1.15, 1.0, 0.9, 0.88, 0.94, 1.0};
    // It waits for the bar to have come up, to be seen whole.
    if (arrivingSlot_ == 0 || footerStat == Motion::rising)
        return;
    if (arrivalFrame_ == scales.size())
        return endArrival();
    slot(arrivingSlot_).setScale(slotScale_ * scales[arrivalFrame_++]);
}

void ItemBar::endArrival()
{
    if (arrivingSlot_ != 0)
        slot(arrivingSlot_).setScale(slotScale_);
    arrivingSlot_ = 0;
    arrivalFrame_ = 0;
}

void ItemBar::itemLoop()
{
    for (int slotNo = 1; slotNo <= ITEM_MAX; ++slotNo) {
        ItemMC& item = slot(slotNo);
        if (!std::exchange(item.touchFlg, false) || !item.holdsItem())
            continue;
        endArrival();
        returnDragged(); // A release can get lost, as when the finger slides off the screen.
        catchItem._start(item.itemTag, slotNo);
        catchItem.setPosition(mousePoint);
        item._close();
        stage_.tutorialTouch();
    }
}

void ItemBar::mouseLoop()
{
    const Pointer event = std::exchange(mouseFlg, Pointer::none);
    if (event == Pointer::press) {
        stage_.tutorialTouch();
    } else if (event == Pointer::move && catchItem.holdsItem()) {
        stage_.moveitemPos(catchItem);
        stage_.tutorialTouch();
        catchItem.setPosition(mousePoint);
    } else if (event == Pointer::release && catchItem.holdsItem()) {
        drop();
    }
}

void ItemBar::drop()
{
    if (!stage_.hitCheck(catchItem)) {
        returnDragged();
        return;
    }
    itemExchange(catchItem.itemListNo);
    parkDragged();
    if (itemNum == 0 && stage_.getItemNo == 0) // The drop itself may have earned the next item.
        startFooterDown();
    stage_.setIsItemFull(false);
}

void ItemBar::returnDragged()
{
    if (catchItem.holdsItem())
        slot(catchItem.itemListNo)._start(catchItem.itemTag);
    parkDragged();
}

void ItemBar::parkDragged()
{
    catchItem._close();
    catchItem.setPosition(parked);
}

} // namespace sorabi
