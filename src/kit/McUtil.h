#pragma once

#include "runtime/Clip.h"

#include <vector>

/// Operations on whole display trees.
namespace sorabi::McUtil {

/// The object's origin on screen.
Point globalPoint(const DisplayObject& object);

/// Switches the object's own taps and, with `withChildren`, those of everything inside it.
void enableTap(DisplayObject& object, bool withChildren = true);
void disableTap(DisplayObject& object, bool withChildren = true);
/// Null elements are passed over.
void enableTapAll(const std::vector<DisplayObject*>& objects, bool withChildren = true);
void disableTapAll(const std::vector<DisplayObject*>& objects, bool withChildren = true);

/// The object, if it is a clip, and every clip inside it.
void playAllMovieClips(DisplayObject& object);
void stopAllMovieClips(DisplayObject& object);
/// Does not enter plain containers. `gotoFirstFrame` rewinds the clip's own children, and no others.
void stopAllMovieClipsWithChildren(Clip& clip, bool gotoFirstFrame = false);
/// Stops, hides and empties the clip.
void removeChildDontRevive(Clip& clip);

} // namespace sorabi::McUtil
