#pragma once

#include "runtime/assets/Curve.h"
#include "runtime/assets/Rig.h"

namespace sorabi {

/// What a timeline tells one puppet to do, frame by frame.
class Acting {
public:
    /// A joint's way to a point outside the puppet.
    struct Reach {
        Curve x;
        Curve y;
        Curve weight;
    };
    using Cycles = std::vector<const Cycle*>;

    /// Keeps the rig, whose cycles it points into.
    explicit Acting(std::shared_ptr<const Rig> rig) : rig_(std::move(rig)) {}

    /// Reads the arguments of `key`; false if it is not a puppet's key. Keys come in the order of their first
    /// frames. `isEntrance` says that the puppet was not to be seen on the frame before.
    bool readKey(const std::string& key, Words& words, FrameRange range, Ease ease, bool isEntrance);

    /// Adds the pose, the face and the single joints' offsets.
    void addPose(Pose& pose, int frame) const;
    /// Adds the slot values that the timeline insists on.
    void addOverrides(Pose& pose, int frame) const;
    const Steps<Cycles>::Step& cyclesAt(int frame) const { return cycles_.stepAt(frame); }
    /// By joint.
    const std::map<std::size_t, Reach>& reaches() const { return reaches_; }

private:
    struct PoseChange {
        FrameRange range;
        Ease ease = Ease::linear;
        Pose from;
        Pose to;
    };
    struct JointCurves {
        Curve x;
        Curve y;
        Curve turn;
        Curve growX;
        Curve growY;
    };

    void readPose(Words& words, FrameRange range, Ease ease, bool isEntrance);
    void readCycles(Words& words, int frame);
    void readJointKey(const std::string& key, Words& words, FrameRange range, Ease ease);
    Pose poseAt(int frame) const;

    std::shared_ptr<const Rig> rig_;
    Steps<PoseChange> poses_;
    Steps<Pose> faces_;
    Steps<Cycles> cycles_;
    std::map<std::size_t, Steps<std::string>> slots_;
    std::map<std::size_t, JointCurves> joints_;
    std::map<std::size_t, Reach> reaches_;
};

} // namespace sorabi
