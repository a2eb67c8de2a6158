/*
 * Converts frame actions between words and values, and answers what a timeline holds on a given
 * frame. One word table serves both directions: reading turns a word's index into its Kind, and
 * writing uses the Kind as the index to get the word back. The lookups sample the tracks and
 * change nothing.
 */
#include "runtime/assets/Timeline.h"

#include "runtime/assets/Script.h"

#include <array>

namespace sorabi {
namespace {

/// In the order of `FrameAction::Kind`.
constexpr std::array<std::string_view, 8> actionWords{"stop", "play",  "goto",   "hide",
                                                      "show", "clear", "detach", "notaps"};

} // namespace

std::optional<FrameAction> FrameAction::read(Words& words)
{
    const auto word = std::ranges::find(actionWords, words.peek());
    if (word == actionWords.end())
        return std::nullopt;
    words.expect(*word);
    FrameAction action{.kind = Kind(word - actionWords.begin()), .where = words.where()};
    const bool mayNameChild = action.kind == Kind::hide || action.kind == Kind::show;
    // "goto 12" sets the frame; with a label, the label becomes the target and the frame stays 0
    // until the clip is compiled. "play" must name a target, while "hide" and "show" may end here.
    if (action.kind == Kind::jump && words.nextIsNumber())
        action.frame = words.integer();
    else if (action.kind == Kind::jump || action.kind == Kind::play || (mayNameChild && !words.done()))
        action.target = words.word();
    words.expectEnd();
    return action;
}

std::string FrameAction::text() const
{
    const std::string word(actionWords[std::size_t(kind)]);
    if (!target.empty())
        return word + " " + target;
    return kind == Kind::jump ? word + " " + std::to_string(frame) : word;
}

Placement Actor::placementAt(int frame) const
{
    Placement placement{.x = x.at(frame),
                        .y = y.at(frame),
                        .scaleX = flipped.at(frame) ? -scaleX.at(frame) : scaleX.at(frame),
                        .scaleY = scaleY.at(frame),
                        .rotation = turn.at(frame),
                        .alpha = alpha.at(frame),
                        .color = ColorTransform::tint(tint.at(frame), tintAmount.at(frame))};
    // The tint fills in the whole colour transform, so grey is set after it.
    placement.color.grey = grey;
    // Gestures come last, as they change the placement that the curves gave.
    for (const Gesture& gesture : gestures)
        gesture.apply(placement, frame);
    return placement;
}

std::optional<int> Timeline::frameOf(std::string_view label) const
{
    // Labels are sorted by frame, so one that occurs twice gives its earliest frame.
    for (const auto& [frame, text] : labels)
        if (text == label)
            return frame;
    return std::nullopt;
}

bool Timeline::hasChildAt(std::string_view child, int frame) const
{
    return std::ranges::any_of(actors, [&](const Actor& actor) {
        const int index = actor.appearance.at(frame);
        return index != Actor::none && actor.appearances[index].name == child;
    });
}

} // namespace sorabi
