#pragma once

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

namespace sorabi {

enum class Ease { linear, in, out, smooth, back, bounce, elastic };

std::optional<Ease> easeNamed(std::string_view name);
double eased(Ease ease, double progress);

struct FrameRange {
    /// Before and after every real frame, however far an included clip is shifted.
    static constexpr int dawn = -1'000'000;
    static constexpr int dusk = 1'000'000;

    int first = dawn;
    int last = dawn;
    /// Written with both ends. An actor on "3-3" exists for that frame alone, and one on "3" from then on.
    bool endIsGiven = false;

    bool isInstant() const { return first == last; }
    bool contains(int frame) const { return frame >= first && frame <= last; }
    /// 0 up to the first frame, 1 from the last.
    double progress(int frame) const
    {
        return frame >= last ? 1 : frame <= first ? 0 : double(frame - first) / (last - first);
    }
};

/// A value that changes at once on given frames.
template <class T>
class Steps {
public:
    struct Step {
        int frame;
        T value;
    };

    Steps() : Steps(T{}) {}
    explicit Steps(T initial) : steps_{{FrameRange::dawn, std::move(initial)}} {}

    /// Of two steps on one frame, the one set later holds.
    void set(int frame, T value) { steps_.insert(after(frame), {frame, std::move(value)}); }
    const Step& stepAt(int frame) const { return *std::prev(after(frame)); }
    const T& at(int frame) const { return stepAt(frame).value; }
    const std::vector<Step>& steps() const { return steps_; }

private:
    auto after(int frame) const { return std::ranges::upper_bound(steps_, frame, {}, &Step::frame); }

    std::vector<Step> steps_;
};

/// A number that moves between sparse keys. Keys are added in the order of their first frames, and one that
/// starts while another is under way takes over from where that has got to.
class Curve {
public:
    explicit Curve(double initial = 0) : tweens_({.to = initial}) {}

    void moveTo(double value, FrameRange range, Ease ease)
    {
        tweens_.set(range.first, {range, ease, at(range.first), value});
    }

    double at(int frame) const
    {
        const Tween& tween = tweens_.at(frame);
        const double progress = tween.range.progress(frame);
        return progress == 1 ? tween.to : tween.from + (tween.to - tween.from) * eased(tween.ease, progress);
    }

private:
    struct Tween {
        FrameRange range;
        Ease ease = Ease::linear;
        double from = 0;
        double to = 0;
    };

    Steps<Tween> tweens_;
};

} // namespace sorabi
