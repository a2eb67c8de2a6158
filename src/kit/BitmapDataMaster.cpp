/*
 * Makes library names out of stage and sticker numbers and fetches the pictures through a cache.
 * The getters give a picture at once, making it if need be, while the prepare methods spread that
 * work over several calls under the same names. The cache holds a picture's size and a weak
 * pointer to its art, so it never keeps the art alive by itself.
 */
#include "kit/BitmapDataMaster.h"

#include "progress/Pro.h"
#include "runtime/Library.h"

#include <fmt/format.h>

namespace sorabi {
namespace {

constexpr int photosPerSet = 2;
/// What a frame spares to ready the pictures of a page beside: a drawing takes about a millisecond to make.
constexpr int drawingsPerStep = 4;

std::string airForNone(const std::string& tag)
{
    return tag == "none" ? "AIR" : tag;
}

std::string greyPhotoName(const std::string& stageTag)
{
    return "STAGE_GREY_BMP_" + stageTag;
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
    return get(greyPhotoName(tables_.getStageTag(stageNo)));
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

std::string BitmapDataMaster::stagePhotoName(int stageNo, int photoNo) const
{
    // Checked first, so that the table is not asked for the tag of a stage beyond its count.
    if (stageNo > tables_.getStageNum())
        return "UNIMPLEMENTED_BMP";

    // If STAGE_MAX were 10, stages from 9 on would have a second set: once such a stage is
    // cleared, photo 1 becomes 3 and photo 2 becomes 4.
    const bool hasSecondSet = stageNo >= pro_.STAGE_MAX - 1;
    if (hasSecondSet && pro_.checkStageStat(stageNo) >= Tables::STEP_CLEAR_TAIKI)
        photoNo += photosPerSet;
    return fmt::format("STAGE_BMP_{}{}", airForNone(tables_.getStageTag(stageNo)), photoNo);
}

bool BitmapDataMaster::prepareStagePhotos(int stageNo, bool greyed)
{
    // A stage beyond the table's count has no greyed photo to make, so it counts as ready.
    if (greyed)
        return stageNo > tables_.getStageNum() || prepare(greyPhotoName(tables_.getStageTag(stageNo)));
    // The second photo is begun only when the first is ready, in that same call, so one call can
    // take a step for each.
    return prepare(stagePhotoName(stageNo, 1)) && prepare(stagePhotoName(stageNo, 2));
}

bool BitmapDataMaster::prepareSticker(int stickerNo, bool dotted)
{
    const std::string tag = pro_.getStickerTag(stickerNo);
    return prepare(dotted ? tag + "_DOT" : tag);
}

void BitmapDataMaster::letGoOfStagePhotos(int stageNo)
{
    // The name of photo 1 is passed for the whole stage, also while the second set is shown.
    if (stageNo <= tables_.getStageNum())
        library_.unloadStage(fmt::format("STAGE_BMP_{}1", airForNone(tables_.getStageTag(stageNo))));
}

void BitmapDataMaster::letGoOfSticker(int stickerNo)
{
    library_.unloadStage(pro_.getStickerTag(stickerNo));
}

bool BitmapDataMaster::prepare(const std::string& name)
{
    // An entry whose art has expired does not count as ready, and the library makes its picture
    // again.
    if (const auto known = pictures_.find(name); known != pictures_.end() && !known->second.art.expired())
        return true;
    return library_.prepare(name, drawingsPerStep);
}

BitmapDataMaster::Picture BitmapDataMaster::get(const std::string& name)
{
    // Locking takes a share in the art, so it cannot go between the check and its use. An expired
    // entry falls through to the library.
    if (const auto known = pictures_.find(name); known != pictures_.end())
        if (ArtPtr art = known->second.art.lock())
            return BitmapData(known->second.width, known->second.height, std::move(art), name);
    Picture picture = library_.picture(name);
    // A missing picture is not recorded, so the library is asked for it each time. Assigning
    // matters because an expired entry may still stand under this name, and a plain insert would
    // leave it there.
    if (picture)
        pictures_.insert_or_assign(name, Made{picture->width(), picture->height(), picture->art()});
    return picture;
}

} // namespace sorabi
