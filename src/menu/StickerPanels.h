#pragma once

#include "runtime/Clip.h"

namespace sorabi {

class Main;

/// The sticker popup's card for a sticker that has been got. It hides itself for any other.
class StickerPopInMC {
public:
    StickerPopInMC(Main& main, Clip& panel) : main_(main), panel_(panel) {}

    void setSticker(int stickerNo);
    Clip& panel() const { return panel_; }

private:
    Main& main_;
    Clip& panel_;
};

/// The card that tells how to get a missing sticker. It hides itself for one that has been got.
class StickerHintPopInMC {
public:
    StickerHintPopInMC(Main& main, Clip& panel) : main_(main), panel_(panel) {}

    void setSticker(int stickerNo);
    Clip& panel() const { return panel_; }

private:
    Main& main_;
    Clip& panel_;
};

/// Both cards in one place: whichever suits the sticker shows.
struct StickerPanels {
    void setSticker(int stickerNo);
    void setX(double x) const;
    void hide() const;

    StickerPopInMC got;
    StickerHintPopInMC hint;
};

bool isStickerGot(Main& main, int stickerNo);
bool isStickerStageLocked(Main& main, int stickerNo);

} // namespace sorabi
