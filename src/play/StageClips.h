#pragma once

#include "kit/McUtil.h"

namespace sorabi {

// How stages start their clips and ask how far they have got.

/// Shows the clip and plays it, with all clips inside it, from where each stands. One that rests on its last
/// frame runs again from the first.
void MovieClipStert(Clip& clip);
template <class... Clips>
void MovieClipStert(Clip& first, Clip& second, Clips&... more)
{
    MovieClipStert(first);
    MovieClipStert(second, more...);
}
/// Starts the clip from its frame 1. The clips inside it are not rewound.
void MovieClipFirstStert(Clip& clip);
/// For a retry: starts the clip on its last frame but one, so that it plays out and rests.
void startAtEnd(Clip& clip);
/// For a retry: starts the clip, then holds it that many frames before its last. The clips inside it play on.
void restAtEnd(Clip& clip, int framesBefore = 0);
/// Moves a clip whose frames are states (shut, open, empty) to its next one.
void nextFrame(Clip& clip);

/// Shown, and resting on its last frame.
bool MovieClipEndCheck(const Clip& clip);
/// Shown, and resting on any frame.
bool MovieClipRunCheck(const Clip& clip);
/// Stops the clip if it is on its last frame, and says whether it is.
bool checkLastFrame(Clip& clip);
/// On the frame that lies that many before its last, shown or not.
bool beforeLast(const Clip& clip, int frames = 1);
/// Shown, and on that frame.
bool showsFrame(const Clip& clip, int frame);
/// The frame that bears the label. Throws std::out_of_range when none does, so that a stage that asks as
/// it is made cannot be made without it.
int labelledFrame(const Clip& clip, std::string_view label);

} // namespace sorabi
