#pragma once

#include "runtime/Clip.h"

#include <functional>
#include <vector>

namespace sorabi {

class Main;

/// The select screen's footer: two arrows, and a dot for each page between them.
class FooterMC {
public:
    FooterMC(Main& main, Clip& footer) : main_(main), footer_(footer) {}

    Clip& getLeftBtn() const { return footer_.clip("_leftBtn"); }
    Clip& getRightBtn() const { return footer_.clip("_rightBtn"); }

    /// Builds the dots, all at rest. A tap on one hands its page number to `onDot`.
    void setPageDot(int count, const std::function<void(int)>& onDot);
    /// Marks the page's dot, and shows the arrows that lead somewhere from it.
    void showPage(int pageNo);
    /// While locked, the footer has no arrows and takes no taps.
    void setLocked(bool locked);

private:
    void dotAnimStart(int pageNo);
    void dotAnimEnd(int pageNo);
    void showArrows();

    Main& main_;
    Clip& footer_;
    std::vector<Clip*> dots_;
    int pageNo_ = 1;
    bool locked_ = false;
};

} // namespace sorabi
