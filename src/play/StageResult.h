#pragma once

#include "runtime/Clip.h"

#include <initializer_list>
#include <span>

namespace sorabi {

class Main;

/// The body of the result popup: the title, the ending's animation, the sticker frame and the buttons.
class StageResultBase : public Clip {
public:
    /// Puts the animation of that ending into its window, stopped. One that was never drawn gets a stand-in.
    void setEnding(std::string_view stageTag, int endingNo);
    /// Shows the first of the stickers, by global number, once the entrance is over. With none the frame
    /// stays hidden.
    void setStickers(std::span<const int> stickers, bool anyIsNew);
    /// The entrance is over: the title, its sound, the ending's animation and the sticker frame all start.
    void startTitleLogoAnim();
    void btnVisible();
    /// For the pre-order build, which offers retry and stage select alone.
    void keepBasicButtons();

protected:
    struct Look {
        std::string_view symbol;
        std::string_view animationPrefix;
        std::string_view sound;
        std::initializer_list<std::string_view> extraButtons;
    };

    StageResultBase(Main& application, const Look& look);

private:
    Main& main;
    std::string_view animationPrefix_;
    std::string_view sound_;
    Clip& titleMC;
    Clip& shMC;
    Clip& stickerWakuMC;
    std::vector<Clip*> basicButtons_;
    std::vector<Clip*> extraButtons_;
    bool hasSticker_ = false;
};

class StageClear : public StageResultBase {
public:
    explicit StageClear(Main& application)
        : StageResultBase(application,
                          {"StageClear", "ClearMC_", "SE_RESULT_CLEAR", {"_lineAtBtn", "_shareBtn"}})
    {
    }
};

class StageBad : public StageResultBase {
public:
    explicit StageBad(Main& application)
        : StageResultBase(application, {"StageBad", "BadMC_", "SE_RESULT_BAD", {"_hintBtn"}})
    {
    }
};

} // namespace sorabi
