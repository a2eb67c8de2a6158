/*
 * Finds easings by name and turns the progress of a move, from 0 to 1, into the share of the way
 * covered. `Curve::at` multiplies by that share, so a result above 1 carries a value past its
 * target for a while.
 */
#include "runtime/assets/Curve.h"

#include <cmath>
#include <map>
#include <numbers>

namespace sorabi {
namespace {

/// A fall, then two bounces that die away.
double bounced(double t)
{
    constexpr double firstLanding = 0.5;
    constexpr double secondLanding = 0.82;
    // A parabola that is 1 at both ends and dips by `height` halfway: the first bounce leaves at
    // 0.5, is down to 0.84 at 0.66 and is back at 1 at 0.82.
    const auto arc = [t](double from, double to, double height) {
        const double along = (t - from) / (to - from);
        return 1 - height * 4 * along * (1 - along);
    };
    if (t < firstLanding)
        return std::pow(t / firstLanding, 2);
    return t < secondLanding ? arc(firstLanding, secondLanding, 0.16) : arc(secondLanding, 1, 0.04);
}

} // namespace

std::optional<Ease> easeNamed(std::string_view name)
{
    static const std::map<std::string_view, Ease> eases{{"linear", Ease::linear},  {"in", Ease::in},
                                                        {"out", Ease::out},        {"smooth", Ease::smooth},
                                                        {"back", Ease::back},      {"bounce", Ease::bounce},
                                                        {"elastic", Ease::elastic}};
    const auto found = eases.find(name);
    return found != eases.end() ? std::optional{found->second} : std::nullopt;
}

double eased(Ease ease, double t)
{
    constexpr double overshoot = 1.9;
    const double left = 1 - t;
    switch (ease) {
    case Ease::linear:
        break;
    case Ease::in:
        return t * t;
    case Ease::out:
        return 1 - left * left;
    case Ease::smooth:
        return t * t * (3 - 2 * t);
    case Ease::back:
        // Exceeds 1 once `left` is under 1.9 / 2.9, with a peak of about 1.12.
        return 1 - left * left * ((overshoot + 1) * left - overshoot);
    case Ease::bounce:
        return bounced(t);
    case Ease::elastic:
        // The cube damps the swing: at 0.2 the cosine is -1 and the result 1.512, and at 1 it is
        // exactly 1.
        return 1 - left * left * left * std::cos(t * 5 * std::numbers::pi);
    }
    return t;
}

} // namespace sorabi
