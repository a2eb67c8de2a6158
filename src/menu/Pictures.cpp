/*
 * Stateless helpers for the menus' pictures and captions, each working out its result afresh from
 * its arguments and the tables behind them.
 */
#include "menu/Pictures.h"

#include "app/Main.h"
#include "base/MyUtilLinks.h"
#include "base/Str.h"
#include "kit/BitmapDataMaster.h"
#include "runtime/Clip.h"

#include <fmt/format.h>

namespace sorabi {

void showCentred(DisplayObject& holder, const std::optional<BitmapData>& picture)
{
    // The holder is emptied before the test, so with no picture it ends up blank instead of
    // keeping the last one. A 200 by 100 picture is placed at (-100, -50).
    holder.removeAllChildren();
    if (picture)
        holder.add<Bitmap>(picture).setPosition({-picture->width() / 2.0, -picture->height() / 2.0});
}

std::optional<BitmapData> photoOrStandIn(Main& main, std::optional<BitmapData> photo)
{
    return photo ? photo : main.bitmapDataMaster().getOtherBmpTag("UNIMPLEMENTED_BMP");
}

std::optional<BitmapData> stickerOrStandIn(Main& main, std::optional<BitmapData> sticker)
{
    return sticker ? sticker : main.bitmapDataMaster().getOtherBmpTag("EMPTY_STICKER_BMP");
}

std::string stickerNumberText(int stickerNo)
{
    return "No." + Str::zeroPadding(stickerNo, 3);
}

void showRarity(DisplayObject& stars, int rarity)
{
    constexpr int starCount = 3;
    // Stars above the rarity are set back to frame 1, so a holder used again keeps none from
    // before: rarity 2 gives frames 2, 2, 1.
    for (int star = 1; star <= starCount; ++star)
        stars.clip(fmt::format("_star{}", star)).gotoAndStop(star <= rarity ? 2 : 1);
}

std::string shareSignature(const Main& main)
{
    const std::string store = MyUtil::storeLine(main);
    return fmt::format("{}{}#{}", store, store.empty() ? "" : "\n", Main::appName);
}

} // namespace sorabi
