#pragma once

#include <map>

namespace sorabi {

/// Fades and envelopes move in steps of this much playback position.
inline constexpr int volumeStepMs = 100;

/// A straight ramp between silence and a full volume.
struct Fade {
    enum class Direction { in, out };

    Direction direction = Direction::out;
    double fullVolume = 0;
    int steps = 0;
    int stepsDone = 0;

    bool isDone() const { return stepsDone >= steps; }
    double volume() const;
};

/// A volume for every step of a pass: straight lines between points, level before the first and after the
/// last.
class VolumeEnvelope {
public:
    void setPoint(int step, double volume);
    void clear() { points_.clear(); }

    bool isSet() const { return !points_.empty(); }
    bool isFlat() const;
    /// 0 when no point is set.
    double volumeAt(int step) const;

private:
    std::map<int, double> points_;
};

} // namespace sorabi
