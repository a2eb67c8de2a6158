/*
 * Starts, parks and inspects clips, keeping no state of its own. The starters build on
 * MovieClipStert, and whether they seek before or after it decides if the clip runs on or is held.
 */
#include "play/StageClips.h"

#include <fmt/format.h>

namespace sorabi {

void MovieClipStert(Clip& clip)
{
    clip.show();
    McUtil::playAllMovieClips(clip);
}

void MovieClipFirstStert(Clip& clip)
{
    MovieClipStert(clip);
    clip.gotoAndPlay(1);
}

void startAtEnd(Clip& clip)
{
    // The seek comes first because MovieClipStert plays from where the clip stands: one of 40
    // frames goes to 39 and runs on to 40.
    clip.gotoAndStop(clip.totalFrames() - 1);
    MovieClipStert(clip);
}

void restAtEnd(Clip& clip, int framesBefore)
{
    MovieClipStert(clip);
    // Must follow the start, which would set the clip itself going again. With 40 frames and
    // framesBefore at 3 it rests on 37.
    clip.gotoAndStop(clip.totalFrames() - framesBefore);
}

void nextFrame(Clip& clip)
{
    clip.gotoAndStop(clip.currentFrame() + 1);
}

bool MovieClipEndCheck(const Clip& clip)
{
    return MovieClipRunCheck(clip) && clip.onLastFrame();
}

bool MovieClipRunCheck(const Clip& clip)
{
    return clip.visible() && !clip.isPlaying();
}

bool checkLastFrame(Clip& clip)
{
    if (clip.onLastFrame())
        clip.stop();
    return clip.onLastFrame();
}

bool beforeLast(const Clip& clip, int frames)
{
    return clip.currentFrame() == clip.totalFrames() - frames;
}

bool showsFrame(const Clip& clip, int frame)
{
    return clip.visible() && clip.currentFrame() == frame;
}

int labelledFrame(const Clip& clip, std::string_view label)
{
    if (const auto frame = clip.frameOf(label))
        return *frame;
    throw std::out_of_range(fmt::format("{} has no label \"{}\"", clip.symbol(), label));
}

} // namespace sorabi
