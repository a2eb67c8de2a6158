#include "kit/BitmapDataMaster.h"

#include "progress/Pro.h"
#include "runtime/Library.h"

#include <fmt/format.h>

namespace sorabi {
namespace {

constexpr int photosPerSet = 2;

std::string airForNone(const std::string& tag)
{
    return tag == "none" ? "AIR" : tag;
}

} // namespace

BitmapData BitmapDataMaster::getItemBmp(const std::string& name)
{
    if (Picture picture = get(name))
        return *picture;
    throw AssetError(fmt::format("there is no item picture {}", name));
}

BitmapDataMaster::Picture BitmapDataMaster::getStageGreyBmp(int stageNo)
{
    return get("STAGE_GREY_BMP_" + tables_.getStageTag(stageNo));
}

BitmapDataMaster::Picture BitmapDataMaster::getTitleBmp(int stageNo, int pictureNo)
{
    return get(fmt::format("TITLE_BMP_{}_{}", tables_.getStageTag(stageNo), pictureNo));
}

BitmapDataMaster::Picture BitmapDataMaster::getTitleMotifBmp(const std::string& stageTag)
{
    return get("TITLE_BMP_" + stageTag);
}

BitmapDataMaster::Picture BitmapDataMaster::getStickerBmp(int stickerNo)
{
    return get(pro_.getStickerTag(stickerNo));
}

BitmapDataMaster::Picture BitmapDataMaster::getDotStickerBmp(int stickerNo)
{
    return get(pro_.getStickerTag(stickerNo) + "_DOT");
}

BitmapDataMaster::Picture BitmapDataMaster::getOtherBmpTag(const std::string& tag)
{
    return get(airForNone(tag));
}

BitmapDataMaster::Picture BitmapDataMaster::stagePhoto(int stageNo, int photoNo)
{
    if (stageNo > tables_.getStageNum())
        return get("UNIMPLEMENTED_BMP");

    const bool hasSecondSet = stageNo >= pro_.STAGE_MAX - 1;
    if (hasSecondSet && pro_.checkStageStat(stageNo) >= Tables::STEP_CLEAR_TAIKI)
        photoNo += photosPerSet;
    return get(fmt::format("STAGE_BMP_{}{}", airForNone(tables_.getStageTag(stageNo)), photoNo));
}

void BitmapDataMaster::letGoOfStagePhotos(int stageNo)
{
    if (stageNo <= tables_.getStageNum())
        library_.unloadStage(fmt::format("STAGE_BMP_{}1", airForNone(tables_.getStageTag(stageNo))));
}

void BitmapDataMaster::letGoOfSticker(int stickerNo)
{
    library_.unloadStage(pro_.getStickerTag(stickerNo));
}

BitmapDataMaster::Picture BitmapDataMaster::get(const std::string& name)
{
    if (const auto known = pictures_.find(name); known != pictures_.end())
        if (ArtPtr art = known->second.art.lock())
            return BitmapData(known->second.width, known->second.height, std::move(art), name);
    Picture picture = library_.picture(name);
    if (picture)
        pictures_.insert_or_assign(name, Made{picture->width(), picture->height(), picture->art()});
    return picture;
}

} // namespace sorabi
