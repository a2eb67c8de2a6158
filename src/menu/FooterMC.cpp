/*
 * Spreads the page dots evenly between the arrows, and keeps dots and arrows in step with the
 * current page. `setPageDot` must run once before `showPage`, since a dot is looked up by its page
 * number and a missing one throws.
 */
#include "menu/FooterMC.h"

#include "app/Main.h"
#include "kit/ButtonManager.h"
#include "runtime/Library.h"
#include "runtime/TextField.h"

#include <fmt/format.h>

namespace sorabi {

namespace {
constexpr double dotY = -122;
constexpr double pressScale = 0.9;
} // namespace

void FooterMC::setPageDot(int count, const std::function<void(int)>& onDot)
{
    const double left = getLeftBtn().x() + getLeftBtn().width() / 2;
    const double right = getRightBtn().x() - getRightBtn().width() / 2;
    for (int pageNo = 1; pageNo <= count; ++pageNo) {
        Clip& dot = footer_.addChild(main_.library().create("PageDotMC"));
        dots_.push_back(&dot);
        dot.setName(fmt::format("_pageMC{}", pageNo));
        dot.textField("_suziMC.suziTxt").setText(std::to_string(pageNo));
        dotAnimEnd(pageNo);

        const double width = dot.width();
        // The gaps at both ends equal those between the dots. With 440 between the arrows and 4
        // dots 50 wide, the gap is (440 - 200) / 5 = 48, and the first dot's position is 48 + 25 =
        // 73 from `left`.
        const double gap = (right - left - count * width) / (count + 1);
        dot.setPosition({left + pageNo * (width + gap) - width / 2, dotY});
        main_.buttonManager().addEventListenerDownUp(
            dot, [onDot, pageNo](const auto&) { onDot(pageNo); }, pressScale);
    }
}

void FooterMC::showPage(int pageNo)
{
    // The old dot is put to rest first, so showing the same page again still leaves its dot
    // marked.
    dotAnimEnd(std::exchange(pageNo_, pageNo));
    dotAnimStart(pageNo);
    showArrows();
}

void FooterMC::setLocked(bool locked)
{
    locked_ = locked;
    footer_.setChildrenTakeTaps(!locked);
    showArrows();
}

void FooterMC::dotAnimStart(int pageNo)
{
    Clip& dot = *dots_.at(pageNo - 1);
    dot.child("_suziMC").show();
    dot.gotoAndPlay("ANIM_START");
}

void FooterMC::dotAnimEnd(int pageNo)
{
    Clip& dot = *dots_.at(pageNo - 1);
    dot.child("_suziMC").hide();
    dot.gotoAndStop("ANIM_END");
}

void FooterMC::showArrows()
{
    // With five pages, page 1 has only the right arrow and page 5 only the left one.
    getLeftBtn().setVisible(!locked_ && pageNo_ > 1);
    getRightBtn().setVisible(!locked_ && pageNo_ < std::ssize(dots_));
}

} // namespace sorabi
