/*
 * Turns a timeline's keys for one puppet into steps and curves, and reads them back as a pose for
 * a given frame. `readKey` sends each key to its reader, which records it from the key's first
 * frame on. Later, `addPose` sums the blended pose, the face and the joint offsets, and
 * `addOverrides` puts fixed slot values over the result. Keys must arrive in frame order, since a
 * new pose or reach starts from what the earlier keys give at that frame.
 */
#include "runtime/assets/Acting.h"

#include "runtime/assets/Script.h"

#include <fmt/format.h>

namespace sorabi {
namespace {

constexpr int quickChangeFrames = 4;

/// Looks up each name of "a+b+c".
template <class T>
std::vector<const T*> readNames(const std::map<std::string, std::shared_ptr<const T>>& family,
                                std::string_view kind, const Rig& rig, Words& words)
{
    // The pointers belong to the rig's own maps, so they hold only as long as the rig does.
    std::vector<const T*> members;
    for (const std::string& name : split(words.word(), '+')) {
        const auto found = family.find(name);
        if (found == family.end())
            words.fail(fmt::format("{} has no {} \"{}\"", rig.name, kind, name));
        members.push_back(found->second.get());
    }
    return members;
}

Pose sum(const std::vector<const Pose*>& poses)
{
    Pose total;
    for (const Pose* pose : poses)
        total.add(*pose);
    return total;
}

} // namespace

bool Acting::readKey(const std::string& key, Words& words, FrameRange range, Ease ease, bool isEntrance)
{
    if (key == "pose") {
        readPose(words, range, ease, isEntrance);
    } else if (key == "face") {
        faces_.set(range.first, sum(readNames(rig_->faces, "face", *rig_, words)));
    } else if (key == "do") {
        readCycles(words, range.first);
    } else if (key == "move" || key == "tilt" || key == "grow" || key == "reach" || key == "release") {
        readJointKey(key, words, range, ease);
    } else if (key.find('=') != key.npos) {
        const auto [slot, value] = rig_->slotValue(key, words);
        // Starts as "auto", which `addOverrides` skips, so the slot is left alone on frames before
        // its first key.
        slots_.try_emplace(slot, "auto").first->second.set(range.first, value);
    } else {
        // No word has been read at this point, so the caller can still try the key as something
        // else.
        return false;
    }
    return true;
}

void Acting::readPose(Words& words, FrameRange range, Ease ease, bool isEntrance)
{
    // The step begins on the key's frame even when the blend is moved back. An instant change at
    // frame 10 blends over 9 to 13, yet frame 9 still shows the earlier pose.
    const int start = range.first;
    if (range.isInstant() && !isEntrance) {
        // Already under way on the key's own frame, which is often the frame of a sound.
        range = {start - 1, start - 1 + quickChangeFrames};
        ease = Ease::out;
    }
    // `poseAt` runs before the new step is stored, so a change that interrupts another sets out
    // from the half-blended pose.
    poses_.set(start, {range, ease, poseAt(range.first), sum(readNames(rig_->poses, "pose", *rig_, words))});
}

void Acting::readCycles(Words& words, int frame)
{
    // "none" stores an empty list, which ends the cycles of an earlier key.
    cycles_.set(frame, words.accept("none") ? Cycles{} : readNames(rig_->cycles, "cycle", *rig_, words));
}

void Acting::readJointKey(const std::string& key, Words& words, FrameRange range, Ease ease)
{
    const std::size_t joint = rig_->joint(words.word(), words);
    const auto moveBoth = [&](Curve& x, Curve& y, Point to, FrameRange over) {
        x.moveTo(to.x, over, ease);
        y.moveTo(to.y, over, ease);
    };
    if (key == "move") {
        moveBoth(joints_[joint].x, joints_[joint].y, words.point(), range);
    } else if (key == "tilt") {
        joints_[joint].turn.moveTo(words.number(), range, ease);
    } else if (key == "grow") {
        // Kept as the difference from natural size, as the offsets are added up: "1.5" is stored
        // as 0.5, and 0 changes nothing.
        moveBoth(joints_[joint].growX, joints_[joint].growY, words.pair() - Point{1, 1}, range);
    } else if (key == "release") {
        // Only the weight fades; the point stays, so the limb eases away from where it was
        // reaching.
        reaches_[joint].weight.moveTo(0, range, ease);
    } else {
        Reach& reach = reaches_[joint];
        const bool wasFree = reach.weight.at(range.first) == 0;
        // With a weight of 0 the old point is stale, so the new one is taken at once and only the
        // weight eases in. A joint that is already reaching glides from point to point instead.
        moveBoth(reach.x, reach.y, words.point(), wasFree ? FrameRange{range.first, range.first} : range);
        reach.weight.moveTo(1, range, ease);
    }
}

Pose Acting::poseAt(int frame) const
{
    const PoseChange& change = poses_.at(frame);
    const double progress = change.range.progress(frame);
    if (progress == 1)
        return change.to;
    const double share = eased(change.ease, progress);
    Pose pose;
    pose.addMotion(change.from, 1 - share);
    pose.addMotion(change.to, share);
    // Looks cannot be mixed, so they switch over at a share of 0.4. At 0.25 the motion is three
    // quarters `from` and one quarter `to`, with the looks of `from`.
    pose.addLooks(share < 0.4 ? change.from : change.to);
    return pose;
}

void Acting::addPose(Pose& pose, int frame) const
{
    pose.add(poseAt(frame));
    pose.add(faces_.at(frame));
    for (const auto& [joint, curves] : joints_)
        pose.joints[joint].add({{curves.x.at(frame), curves.y.at(frame)},
                                curves.turn.at(frame),
                                {curves.growX.at(frame), curves.growY.at(frame)}});
}

// This replaces slot values rather than adding to them, so it has to follow whatever else sets the
// slots.
void Acting::addOverrides(Pose& pose, int frame) const
{
    for (const auto& [slot, values] : slots_)
        if (values.at(frame) != "auto")
            pose.slots[slot] = values.at(frame);
}

} // namespace sorabi
