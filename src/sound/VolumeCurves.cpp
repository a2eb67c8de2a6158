/*
 * Computes the volume of a linear fade and of an envelope interpolated between points.
 */
#include "sound/VolumeCurves.h"

#include <algorithm>
#include <cmath>

namespace sorabi {

double Fade::volume() const
{
    // Testing `isDone` first also keeps a fade of 0 steps from dividing by zero.
    const double progress = isDone() ? 1.0 : static_cast<double>(stepsDone) / steps;
    return fullVolume * (direction == Direction::in ? progress : 1 - progress);
}

void VolumeEnvelope::setPoint(int step, double volume)
{
    points_[step] = std::max(volume, 0.0);
}

bool VolumeEnvelope::isFlat() const
{
    // Three or more points never count as flat, even at equal volumes.
    return points_.empty() || (points_.size() <= 2 && points_.begin()->second == points_.rbegin()->second);
}

double VolumeEnvelope::volumeAt(int step) const
{
    if (points_.empty())
        return 0;
    // The first point strictly later than `step`. With points 0 at 0.2 and 10 at 0.8, step 5 gives
    // 0.5.
    const auto after = points_.upper_bound(step);
    if (after == points_.begin())
        return after->second;
    const auto before = std::prev(after);
    if (after == points_.end())
        return before->second;
    const double progress = static_cast<double>(step - before->first) / (after->first - before->first);
    return std::lerp(before->second, after->second, progress);
}

} // namespace sorabi
