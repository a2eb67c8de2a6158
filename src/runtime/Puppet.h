#pragma once

#include "runtime/Clip.h"
#include "runtime/assets/Acting.h"

namespace sorabi {

/// A character. The timeline that it stands in gives it its pose and face; its own playhead runs its cycles,
/// its breath and its blinking, so it lives on when that timeline stops, and freezes when it is stopped
/// itself.
class Puppet : public Clip {
public:
    /// Puppets of different ages do not breathe and blink in step.
    Puppet(std::shared_ptr<const Timeline> timeline, long age);

    /// Acts as told for that frame of its parent. It keeps the acting, which may outlive the parent.
    void perform(std::shared_ptr<const Acting> acting, int frame);
    /// From a joint's coordinates to the puppet's.
    Matrix jointMatrix(std::size_t joint) const;

    int totalFrames() const override;
    std::span<const PlacedArt> art() const override;

private:
    struct Spine {
        Point from;
        Point control;
        Point to;
    };

    void enterFrame(int frame) override;
    void solve() const;
    void choosePose() const;
    Matrix placeJoint(std::size_t joint) const;
    Spine spineOf(std::size_t limb, Point end) const;
    PlacedArt limbArt(std::size_t layer) const;
    PlacedArt slotArt(std::size_t layer) const;

    const Rig& rig_;
    std::shared_ptr<const Acting> acting_;
    const Steps<Acting::Cycles>::Step* cycles_ = nullptr;
    int parentFrame_ = 1;
    long age_;
    long cycleTicks_ = 0;

    // Worked out only when someone looks, so that hidden and undrawn puppets cost next to nothing.
    mutable bool solved_ = false;
    mutable Pose pose_;
    mutable std::vector<Matrix> joints_;
    mutable std::vector<PlacedArt> art_;
};

} // namespace sorabi
