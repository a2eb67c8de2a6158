#pragma once

#include "play/Glide.h"
#include "play/STAGE_BASE.h"

namespace sorabi {

/// Shows one tile of a wide stage at a time and slides between them. It also minds the buttons that go with
/// that: left, right, up, down, and the start button, which scrolls with the stage.
class TileSlider {
public:
    /// Puts the started stage on its first tile and hands it the buttons that its table row asks for.
    TileSlider(Main& main, DisplayObject& scene, STAGE_BASE& stage, int stageNo);

    /// The stage takes no taps until the slide, if one starts, has ended.
    void movePressed(Side side);
    void moveRequested(Side side) { move(side); }
    void startPressed();
    /// Advances the running slide.
    void tileMove();

    int tileNo() const { return tileNowNo; }
    /// A slide that a button started is under way.
    bool isMoving() const { return moving; }

private:
    void setUpButtons(DisplayObject& scene, int stageNo);
    bool move(Side side);
    void endSlide();
    void moveBtnVisibleCheck();
    void hideButtons();

    Main& main_;
    STAGE_BASE& stage_;
    Clip& rightBtn;
    Clip& leftBtn;
    Clip& startBtn;
    const int tileMax;
    const bool isMoveBtn;
    const bool jumps_;
    int tileNowNo;
    std::optional<Glide> slide_;
    bool moving = false;
    bool endFlg = false; ///< The stage has accepted the start button.
};

} // namespace sorabi
