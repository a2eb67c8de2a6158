#pragma once

#include "runtime/Clip.h"

namespace sorabi {

class Main;

/// The scenery of one select page. On the last two pages it tells how far their stage is from opening, and
/// celebrates its clear.
class PageBackdrop {
public:
    /// Puts the scenery, standing still, into `holder`. `soleStage` is the stage that has the page to itself.
    PageBackdrop(Main& main, DisplayObject& holder, int pageNo, std::optional<int> soleStage);

    void rewind() { scenery_.gotoAndStop(1); }
    void play();
    void stop();

    /// One frame of the celebration that follows the stamp, after a pause. True once it is over, or if the
    /// page has none.
    bool celebrate();

private:
    void showProgress(int state, std::string_view whileOpen, std::string_view onceCleared);
    void showStagesLeft();

    Main& main_;
    Clip& scenery_;
    Clip* celebration_ = nullptr;
    int dly = 0;
};

} // namespace sorabi
