#pragma once

#include <cstdlib>
#include <vector>

namespace sorabi {

/// For a book of pages that show pictures compiled from the stages' art: a page further than the next from
/// the one in sight lets its pictures go, and the pages beside it get one more picture a frame, so that a
/// turn finds them ready. `number` tells a page's number, counted from 1; `drop` lets a page's pictures go;
/// `showOne` shows one more of a page's pictures and is false when all are shown.
template <class Page, class Number, class Drop, class ShowOne>
void preparePagesBeside(const std::vector<Page*>& pages, int inSight, Number number, Drop drop,
                        ShowOne showOne)
{
    for (Page* other : pages)
        if (std::abs(number(*other) - inSight) > 1)
            drop(*other);
    for (const int beside : {inSight + 1, inSight - 1})
        if (beside >= 1 && beside <= int(pages.size()) && showOne(*pages.at(std::size_t(beside - 1))))
            return;
}

} // namespace sorabi
