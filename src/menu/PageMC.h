#pragma once

#include "menu/PageBackdrop.h"
#include "menu/WakuMC.h"

#include <vector>

namespace sorabi {

/// One page of the select screen: five stage frames, or one large one, over their scenery. It turns touches
/// into a selection and then a choice, and plays the stamps and the unlocks that are pending.
class PageMC : public Clip {
public:
    static constexpr int PAGE_MAX = 8;
    static constexpr int LAST_STAGE_WAKU_NO = 3; ///< The position of a frame that has the page to itself.

    struct Place {
        int pageNo = 1;
        int position = 1;
    };
    /// Where a stage's frame is. A number that is no stage's gives the very first place.
    static Place placeOf(int stageNo, int stageCount);

    PageMC(Main& application, int number);

    /// The page is about to be shown; has come to rest; starts to slide out.
    void _animEnd();
    void _animStart();
    void _animSet();
    void setTappable(bool on)
    {
        setChildrenTakeTaps(on);
        setTakesTaps(on);
    }

    /// These start what is pending, move the stages on to their next state, and say whether there was any.
    bool clearTaikiCheck();
    bool kaihoTaikiCheck();
    bool isStamping() const { return lastStamped_ != nullptr; }
    bool isUnlocking() const { return !unlocking_.empty(); }
    /// Readies a step of the photos that the frames waiting to be unlocked show as they open; true once all
    /// are ready.
    bool prepareUnlocks();
    /// One frame.
    void _loop();

    /// Selects the frame at that position, from 1.
    void wakuSelectAnim(int position);
    /// Selects none.
    void wakuAllStop();
    /// Its frames show their photos while the page is on screen or beside it, and let them go once it is
    /// further.
    void setPhotosShown(bool shown);
    /// Readies a step of the photos of the next of its frames that lacks them, and shows them once they are
    /// ready: a page beside the one on screen makes its photos a little each frame, so that it slides in with
    /// them made. False once every frame has them.
    bool showNextPhotos();

    const int pageNo;
    // Reports, which the scene clears.
    int touchNo = 0;          ///< The stage chosen by a tap on the selected frame.
    int wakuSelectPageNo = 0; ///< This page, once one of its frames has been selected.

private:
    struct Touch {
        enum class Kind { down, up, out, move } kind;
        Point screen;
    };

    void setWaku();
    void listenToTouches();
    void select(WakuMC& frame);
    void followUnlocks();
    void handle(const Touch& touch);
    void hold(Point screen);
    void commit();
    void letGo();

    Main& main;
    std::optional<int> soleStage_;
    PageBackdrop backdrop_;
    std::vector<WakuMC> frames_;
    bool slidingOut_ = false;

    /// All of a frame's input, in order, so that a quick or an unsteady tap loses nothing.
    std::vector<Touch> touches_;
    Point downAt_;
    WakuMC* held_ = nullptr;
    WakuMC* selected_ = nullptr;
    WakuMC* lastStamped_ = nullptr;
    std::vector<WakuMC*> unlocking_;
};

} // namespace sorabi
