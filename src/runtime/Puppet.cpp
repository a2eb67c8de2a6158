/*
 * Poses a jointed figure and turns the pose into placed art. Entering a frame or performing an
 * acting only moves the counters and marks the figure unsolved; the next look at a joint or at the
 * art does the work. Solving mixes the pose first, then places the joints in rig order, and the
 * list of art is built from both when it is asked for. Limbs are drawn as curved tubes between
 * joints, and other layers as art fixed to one joint.
 */
#include "runtime/Puppet.h"

#include "runtime/assets/AssetStore.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sorabi {
namespace {

constexpr int blinkPeriod = 89;
constexpr int blinkFrames = 3;
constexpr double outlineWidth = 5;

// The share is not limited: 0 gives the first point, 1 the second, and values beyond carry on
// along the line.
Point between(Point from, Point to, double share)
{
    return from + (to - from) * share;
}

/// Limbs of nearly one shape are drawn as one, so that their pixels can be reused.
Point coarse(Point point)
{
    return {std::round(point.x), std::round(point.y)};
}

} // namespace

// It never starts in a blink, which a still picture would keep for good.
Puppet::Puppet(std::shared_ptr<const Timeline> timeline, long age)
    : Clip(timeline), rig_(*timeline->rig), age_(age % (blinkPeriod - blinkFrames))
{
}

void Puppet::perform(std::shared_ptr<const Acting> acting, int frame)
{
    acting_ = std::move(acting);
    parentFrame_ = frame;
    solved_ = false;
    // New cycles start counting from the frame that brought them in: cycles from frame 10, first
    // met at frame 14, have run 4 ticks and enter frame 5 if they are longer than that. They are
    // stored first because totalFrames reads them. The base class is called directly, since this
    // class's enterFrame would count a further tick and age the puppet.
    if (const auto* cycles = &acting_->cyclesAt(frame); cycles != cycles_) {
        cycles_ = cycles;
        cycleTicks_ = frame - (cycles->frame == FrameRange::dawn ? 1 : cycles->frame);
        Clip::enterFrame(int(cycleTicks_ % totalFrames()) + 1);
    }
}

int Puppet::totalFrames() const
{
    return cycles_ && !cycles_->value.empty() ? cycles_->value.front()->length : blinkPeriod;
}

void Puppet::enterFrame(int frame)
{
    // A step to the next frame, wrapping included, adds a tick; a jump sets the count afresh.
    // Going from frame 20 of 20 to frame 1 counts on from 19 to 20, so cycles of other lengths do
    // not start over.
    cycleTicks_ = frame == currentFrame() % totalFrames() + 1 ? cycleTicks_ + 1 : frame - 1;
    ++age_;
    solved_ = false;
    Clip::enterFrame(frame);
}

Matrix Puppet::jointMatrix(std::size_t joint) const
{
    solve();
    return joints_[joint];
}

// The span looks into the cached list, which the next solve empties.
std::span<const PlacedArt> Puppet::art() const
{
    solve();
    if (art_.empty()) {
        std::vector<std::size_t> order = rig_.order;
        for (const Pose::Restack& change : pose_.restacks)
            restack(order, change.layer, change.other, change.above);
        for (const std::size_t layer : order)
            if (PlacedArt piece = rig_.layers[layer].limb ? limbArt(layer) : slotArt(layer); piece.art)
                art_.push_back(std::move(piece));
    }
    return art_;
}

void Puppet::solve() const
{
    // Once solved, looking only reads, so that a puppet in a picture may be drawn on several threads at once.
    if (solved_)
        return;
    solved_ = true;
    choosePose();
    art_.clear();
    joints_.clear();
    // A joint reads its parent's matrix from this same list, so the rig must list parents before
    // their children.
    for (std::size_t joint = 0; joint < rig_.joints.size(); ++joint)
        joints_.push_back(placeJoint(joint));
}

// The order matters, as later steps work on what earlier ones left: costume, idle cycle, acted
// pose, running cycles, overrides, blink. The idle cycle runs on the puppet's age, so it goes on
// undisturbed when the acting changes cycles.
void Puppet::choosePose() const
{
    pose_ = rig_.costume;
    if (!rig_.idle.empty())
        rig_.cycles.at(rig_.idle)->addTo(pose_, age_);
    if (acting_) {
        acting_->addPose(pose_, parentFrame_);
        for (const Cycle* cycle : cycles_->value)
            cycle->addTo(pose_, cycleTicks_);
        acting_->addOverrides(pose_, parentFrame_);
    }
    // The eyes are shut at ages 86, 87 and 88 of every 89. Only a slot that shows the open eye is
    // changed, which leaves any other expression alone.
    if (age_ % blinkPeriod >= blinkPeriod - blinkFrames)
        for (const Rig::Blink& blink : rig_.blinks)
            if (std::string& value = pose_.slots[blink.layer]; value == blink.open)
                value = blink.shut;
}

Matrix Puppet::placeJoint(std::size_t index) const
{
    const Rig::Joint& joint = rig_.joints[index];
    const JointOffset offset = pose_.joints[index];
    const Matrix parent = joint.parent ? joints_[*joint.parent] : Matrix{};
    Point place = parent.apply(joint.rest + offset.move);

    // The target is given in the coordinates that the puppet is placed in, so it is mapped back
    // through the puppet's own placement. A weight of 0.5 puts the joint halfway there. A puppet
    // scaled to 0 has no way back, and the reach is left out.
    if (acting_ && acting_->reaches().contains(index)) {
        const Acting::Reach& reach = acting_->reaches().at(index);
        const Point target{reach.x.at(parentFrame_), reach.y.at(parentFrame_)};
        if (const auto inward = Matrix::placement(position(), scaleX(), scaleY(), rotation()).inverted())
            place = between(place, inward->apply(target), reach.weight.at(parentFrame_));
    }

    Matrix frame{parent.a, parent.b, parent.c, parent.d, place.x, place.y};
    for (std::size_t layer = 0; layer < rig_.layers.size(); ++layer) {
        // A limb that aims turns the joint at its end along the curve's last direction, in place
        // of the parent's turn and scale; straight down is 0 degrees. The joint that the limb
        // starts from must come earlier in the rig, because its matrix is read here.
        if (const auto& limb = rig_.layers[layer].limb; limb && limb->aims && limb->to == index) {
            const Point heading = place - spineOf(layer, place).control;
            frame =
                Matrix::placement(place, 1, 1, std::atan2(-heading.x, heading.y) * 180 / std::numbers::pi);
        }
    }
    return frame * Matrix::placement({}, 1 + offset.grow.x, 1 + offset.grow.y, offset.turn);
}

// Finds the curve that keeps a limb's length as its ends draw together. With length 100 and ends
// 64 apart, the bow is sqrt(100 * 36) = 60; the control polygon is then 136 long, and its mean
// with the chord is 100 again. A limb at full stretch keeps the bow that its curve setting asks
// for. The sign of the bend picks the side.
Puppet::Spine Puppet::spineOf(std::size_t layer, Point end) const
{
    const Rig::Limb& limb = *rig_.layers[layer].limb;
    const Point start = joints_[limb.from].origin();
    const Point chord = end - start;
    // The lower limit avoids a division by zero when both ends meet.
    const double distance = std::max(std::hypot(chord.x, chord.y), 1e-3);
    // A quadratic curve is about as long as the mean of its chord and its control polygon.
    const double bow =
        std::max(std::sqrt(limb.length * std::max(limb.length - distance, 0.0)), limb.curve * distance);
    const Point sideways{chord.y / distance, -chord.x / distance};
    // A pose and a cycle that both turn a knee round must not bend it twice as far.
    const double bend = std::clamp(limb.bend + pose_.bends[layer], -1.0, 1.0);
    return {start, between(start, end, 0.5) + sideways * (bow * bend), end};
}

PlacedArt Puppet::limbArt(std::size_t layer) const
{
    const Rig::Limb& limb = *rig_.layers[layer].limb;
    const Argb color = rig_.limbColors.at(limb.color);
    // A limb that runs along another takes that one's spine, and vanishes with it when either slot
    // is "none".
    const std::size_t leader = limb.along.value_or(layer);
    if (color == 0 || pose_.slots[layer] == "none" || pose_.slots[leader] == "none")
        return {};

    const Spine spine = spineOf(leader, joints_[rig_.layers[leader].limb->to].origin());
    // Cuts the curve off at the limb's part. Half of the curve from (0, 0) by (20, 20) to (0, 40)
    // has its control at (10, 10) and its end at (10, 20).
    const Point control = between(spine.from, spine.control, limb.part);
    const Point end = between(control, between(spine.control, spine.to, limb.part), limb.part);
    const Tube tube{.control = coarse(control - spine.from),
                    .to = coarse(end - spine.from),
                    .width = limb.width,
                    .color = color,
                    .outlineWidth = outlineWidth,
                    .outlineColor = rig_.limbColors.at("ink"),
                    .openStart = limb.openStart,
                    .cutEnd = limb.cutEnd};
    // The tube is measured from its own start and moved into place here, so equal limbs in
    // different places ask for the same tube.
    return {rig_.store->tube(tube), Matrix::translation(spine.from)};
}

PlacedArt Puppet::slotArt(std::size_t layer) const
{
    const auto value = pose_.slots.find(layer);
    // Art left empty is dropped by the caller.
    if (value == pose_.slots.end())
        return {};
    return {rig_.art(layer, value->second), joints_[rig_.layers[layer].joint]};
}

} // namespace sorabi
