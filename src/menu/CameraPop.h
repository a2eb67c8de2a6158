#pragma once

#include "menu/MenuPopUp.h"
#include "platform/Image.h"

namespace sorabi {

/// Shows a snapshot of the stage with a caption, and shares both.
class CameraPop : public MenuPopUp {
public:
    explicit CameraPop(Main& application);

    /// Keeps and shows a scaled-down copy of the 640 x 1120 snapshot.
    void setPhotoBmd(const Image& snapshot);
    /// The screen of the stage on which the snapshot was taken.
    void setTileNo(int tile) { tileNo = tile; }
    void _open() override;

    int tileNo = 0;

private:
    enum Button { close = 1, share };

    void onButton(int code) override;

    std::shared_ptr<const Image> photo_;
    std::string shareTitleStr;
    std::string shareMainStr;
};

} // namespace sorabi
