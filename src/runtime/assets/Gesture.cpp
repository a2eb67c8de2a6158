/*
 * Reads a gesture's kind and numbers from a script, and works its movement into a placement for
 * one frame. Position and rotation are added to, scale and alpha multiplied, so gestures applied
 * one after another combine with the keys and each other. The result depends on the frame alone,
 * with nothing carried over between calls.
 */
#include "runtime/assets/Gesture.h"

#include "runtime/assets/Script.h"

#include <cmath>
#include <map>
#include <numbers>

namespace sorabi {

std::optional<Gesture> Gesture::read(std::string_view name, Words& words)
{
    struct Form {
        Kind kind;
        std::size_t leastNumbers;
        std::size_t mostNumbers;
    };
    static const std::map<std::string_view, Form> forms{
        {"hop", {Kind::hop, 1, 1}},       {"shake", {Kind::shake, 1, 2}},   {"sway", {Kind::sway, 2, 2}},
        {"nudge", {Kind::nudge, 2, 2}},   {"wobble", {Kind::wobble, 1, 1}}, {"spin", {Kind::spin, 1, 1}},
        {"squash", {Kind::squash, 1, 1}}, {"pulse", {Kind::pulse, 1, 1}},   {"pop", {Kind::pop, 0, 0}},
        {"flash", {Kind::flash, 0, 0}}};
    const auto found = forms.find(name);
    if (found == forms.end())
        return std::nullopt;
    const Form& form = found->second;
    auto numbers =
        form.mostNumbers > 0 ? words.numbers(form.leastNumbers, form.mostNumbers) : std::vector<double>{};
    // A number left out becomes 0, so a shake with one number moves only sideways.
    numbers.resize(2);
    // `range` and `times` keep their defaults here; until the caller sets a range, `apply` does
    // nothing.
    return Gesture{form.kind, {numbers[0], numbers[1]}};
}

void Gesture::apply(Placement& placement, int frame) const
{
    // The last frame is already outside, which leaves the actor exactly on its keys and also rules
    // out an instant range.
    if (frame < range.first || frame >= range.last)
        return;
    // With a range of 0 to 20 and two times, frame 15 is at 0.75 * 2 = 1.5, halfway through the
    // second run.
    const double phase = std::fmod(range.progress(frame) * times, 1);
    const double swell = std::sin(phase * std::numbers::pi);
    const double wave = std::sin(phase * 2 * std::numbers::pi);
    const auto move = [&](Point by) {
        placement.x += by.x;
        placement.y += by.y;
    };
    const auto scale = [&](double x, double y) {
        placement.scaleX *= x;
        placement.scaleY *= y;
    };
    switch (kind) {
    case Kind::hop:
        return move({0, -amount.x * 4 * phase * (1 - phase)});
    case Kind::shake:
        // Goes by the frame's parity and not by `phase`, so `times` has no effect: x flips every
        // frame, y every second one.
        return move({frame % 2 ? amount.x : -amount.x, frame / 2 % 2 ? amount.y : -amount.y});
    case Kind::sway:
        return move(amount * wave);
    case Kind::nudge:
        return move(amount * swell);
    case Kind::wobble:
        placement.rotation += amount.x * wave;
        return;
    case Kind::spin:
        // A fraction of a turn jumps back when the range ends.
        placement.rotation += 360 * amount.x * phase;
        return;
    case Kind::squash: {
        const double spring = 1.5 * amount.x * wave * (1 - phase) * (1 - phase / 3);
        return scale(1 + spring, 1 - spring);
    }
    case Kind::pulse:
        return scale(1 + amount.x * swell, 1 + amount.x * swell);
    case Kind::pop:
        // Starts from a scale of 0 on each run.
        return scale(eased(Ease::back, phase), eased(Ease::back, phase));
    case Kind::flash:
        placement.alpha *= 1 - swell;
        return;
    }
}

} // namespace sorabi
