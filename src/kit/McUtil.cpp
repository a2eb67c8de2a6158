/*
 * Walks display trees to switch taps and to play or stop clips. The tap functions share one
 * helper, and playing and stopping everything share one recursive walk that is given the operation
 * to apply. The stop that can also rewind has a walk of its own, which goes down through clips
 * only.
 */
#include "kit/McUtil.h"

namespace sorabi::McUtil {
namespace {

void setTaps(DisplayObject* object, bool on, bool withChildren)
{
    // Needed for the lists, whose elements may be null; the single calls pass the address of a
    // reference.
    if (!object)
        return;
    object->setTakesTaps(on);
    if (withChildren)
        object->setChildrenTakeTaps(on);
}

void forEachClip(DisplayObject& object, void (Clip::*operation)())
{
    if (Clip* clip = object.asClip())
        (clip->*operation)();
    // Plain containers are entered too, so a clip below one is still reached. The list is walked
    // live, so the operation must not add or remove children.
    for (const auto& child : object.children())
        forEachClip(*child, operation);
}

} // namespace

Point globalPoint(const DisplayObject& object)
{
    return object.localToGlobal({});
}

void enableTap(DisplayObject& object, bool withChildren)
{
    setTaps(&object, true, withChildren);
}

void disableTap(DisplayObject& object, bool withChildren)
{
    setTaps(&object, false, withChildren);
}

void enableTapAll(const std::vector<DisplayObject*>& objects, bool withChildren)
{
    for (DisplayObject* object : objects)
        setTaps(object, true, withChildren);
}

void disableTapAll(const std::vector<DisplayObject*>& objects, bool withChildren)
{
    for (DisplayObject* object : objects)
        setTaps(object, false, withChildren);
}

void playAllMovieClips(DisplayObject& object)
{
    forEachClip(object, &Clip::play);
}

void stopAllMovieClips(DisplayObject& object)
{
    forEachClip(object, &Clip::stop);
}

void stopAllMovieClipsWithChildren(Clip& clip, bool gotoFirstFrame)
{
    clip.stop();
    const auto children = clip.children(); // A rewound child's actions may take it out of the list.
    for (const auto& child : children) {
        Clip* childClip = child->asClip();
        if (!childClip)
            continue;
        // The rewind comes first, so the recursion works on the children that the clip has on
        // frame 1. The flag is not handed down, and deeper clips stop where they stand.
        if (gotoFirstFrame)
            childClip->gotoAndStop(1);
        stopAllMovieClipsWithChildren(*childClip);
    }
}

void removeChildDontRevive(Clip& clip)
{
    // The stop has to precede the removal, for afterwards the children can no longer be reached
    // from the clip.
    stopAllMovieClipsWithChildren(clip);
    clip.hide();
    clip.removeAllChildren();
}

} // namespace sorabi::McUtil
