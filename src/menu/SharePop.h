#pragma once

#include "menu/MenuPopUp.h"
#include "menu/StageCard.h"

namespace sorabi {

/// The card with which the player shares a stage or a sticker. It opens empty: fill it right afterwards.
class SharePop : public MenuPopUp {
public:
    explicit SharePop(Main& application);

    void _open() override;
    void setStage(int stageNo);
    /// By global sticker number.
    void setSticker(int stickerNo);
    /// While set, the next close skips the close callback.
    void setStickerShareGameSceneFlg(bool skip) { stickerShareGameSceneFlg = skip; }

    /// The picture that is shared: 800 x 600 and opaque.
    Image getShareBitmapData() const;

private:
    enum Button { close = 1, share };

    void onButton(int code) override;
    void setCaption(const std::string& label, const std::string& title);

    Clip& poster_;
    StageCard screenCard_;
    StageCard posterCard_;
    std::string shareStr;
};

} // namespace sorabi
