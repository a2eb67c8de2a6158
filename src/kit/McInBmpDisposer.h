#pragma once

#include "runtime/DisplayObject.h"

namespace sorabi::McInBmpDisposer {

/// Strips a clip of all its children. Null is ignored.
inline void deleteDisplayObject(DisplayObject* clip)
{
    if (clip)
        clip->removeAllChildren();
}

} // namespace sorabi::McInBmpDisposer
