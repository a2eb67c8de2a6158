#pragma once

#include "runtime/Bitmap.h"

#include <map>
#include <optional>
#include <string>

namespace sorabi {

class Library;
class Pro;
class Tables;

/// The library's pictures, by the names that the game's data imply. Each is made once and shared for as long
/// as anything shows it; one that the library lacks gives none. A picture belongs to its stage's art, which
/// goes when the stage is left: kept here for good, the photos and stickers of every stage played would hold
/// all of that art for the rest of the game. One that is asked for again after that is made again.
class BitmapDataMaster {
public:
    using Picture = std::optional<BitmapData>;

    BitmapDataMaster(Library& library, Tables& tables, Pro& pro)
        : library_(library), tables_(tables), pro_(pro)
    {
    }

    /// "BMP_<stage tag>_<item number>". Throws `AssetError` when it is missing.
    BitmapData getItemBmp(const std::string& name);

    /// A stage's two photos. The last two stages get new ones once they are cleared.
    Picture getStageBmp1(int stageNo) { return get(stagePhotoName(stageNo, 1)); }
    Picture getStageBmp2(int stageNo) { return get(stagePhotoName(stageNo, 2)); }
    Picture getStageGreyBmp(int stageNo);
    Picture getTitleBmp(int stageNo, int pictureNo);
    Picture getTitleMotifBmp(const std::string& stageTag);

    /// By global sticker number. The dotted one stands for a sticker not yet got.
    Picture getStickerBmp(int stickerNo);
    Picture getDotStickerBmp(int stickerNo);

    /// Readies a stage's photos, or the greyed one that stands for them while the stage is locked, a step
    /// at a time: each call makes a frame's share of their art, and is true once the getters find them made.
    bool prepareStagePhotos(int stageNo, bool greyed);
    /// The same for a sticker's picture, or the dotted one.
    bool prepareSticker(int stickerNo, bool dotted);

    /// What was compiled of the stage for its photos goes, but for what is still shown: for a screen that has
    /// let go of them while it stays.
    void letGoOfStagePhotos(int stageNo);
    /// The same for a sticker's stage, once the sticker is no longer shown.
    void letGoOfSticker(int stickerNo);

    /// By the library name itself; "none" stands for "AIR".
    Picture getStageBmpTag(const std::string& tag) { return getOtherBmpTag(tag); }
    Picture getOtherBmpTag(const std::string& tag);

private:
    std::string stagePhotoName(int stageNo, int photoNo) const;
    Picture get(const std::string& name);
    bool prepare(const std::string& name);

    struct Made {
        int width;
        int height;
        std::weak_ptr<const Art> art;
    };

    Library& library_;
    Tables& tables_;
    Pro& pro_;
    std::map<std::string, Made> pictures_;
};

} // namespace sorabi
