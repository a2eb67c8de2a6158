#pragma once

#include "runtime/Bitmap.h"
#include "runtime/Clip.h"

namespace sorabi {

class Main;

/// Fills the contents of a stage frame, which the select screen and the share card both show.
class StageCard {
public:
    static constexpr int STICKER_MAX = 6;
    enum class Look { resting = 1, selected = 2 };

    /// The card starts out still and untappable, without its stamp, new mark and unlock animation.
    StageCard(Main& main, Clip& contents);

    Clip& part(std::string_view path) const { return contents_.clip(path); }

    /// Writes the number and the title, and marks the stickers that have been got.
    void setStage(int stageNo);
    void setLook(Look look);
    void setTitleText(std::string title);
    /// The stage's lettering takes the place of its title text, if it has any.
    void showTitlePicture(Look look);
    void removeTitlePicture();
    /// Shows that look's row of sticker marks, or neither row.
    void showStickerRow(std::optional<Look> look);
    void showPhotos();
    void showLockedPhoto();
    /// Lets go of the photos, for a card that is out of sight.
    void dropPhotos();

private:
    void markStickers(Clip& row) const;

    Main& main_;
    Clip& contents_;
    int stageNo_ = 0;
};

} // namespace sorabi
