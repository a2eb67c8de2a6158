#pragma once

#include <cstdlib>
#include <vector>

namespace sorabi {

/// For a book of pages that show pictures compiled from the stages' art, once a frame: a page further than
/// the next from the one in sight lets its pictures go, but while the book turns, and the pages near get a
/// little more of theirs. The page in sight comes first, a few steps a frame, since a turn may be quicker
/// than its pictures; then, but while the book turns, a page beside it gets a step a frame, so that a turn
/// finds it ready. `number` tells a page's number, counted from 1; `drop` lets a page's pictures go;
/// `showOne` makes a step of one more of a page's pictures, and is false when all are shown.
template <class Page, class Number, class Drop, class ShowOne>
void preparePagesBeside(const std::vector<Page*>& pages, int inSight, bool turning, Number number, Drop drop,
                        ShowOne showOne)
{
    constexpr int stepsInSight = 3;
    if (!turning)
        for (Page* other : pages)
            if (std::abs(number(*other) - inSight) > 1)
                drop(*other);
    bool busy = false;
    for (int step = 0; step < stepsInSight && showOne(*pages.at(std::size_t(inSight - 1))); ++step)
        busy = true;
    if (busy || turning)
        return;
    for (const int beside : {inSight + 1, inSight - 1})
        if (beside >= 1 && beside <= int(pages.size()) && showOne(*pages.at(std::size_t(beside - 1))))
            return;
}

} // namespace sorabi
