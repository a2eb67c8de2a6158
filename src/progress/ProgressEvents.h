#pragma once

#include <string_view>

namespace sorabi {

/// Where the progress model reports the player's milestones.
class ProgressEvents {
public:
    static constexpr int noNumber = -1;

    virtual ~ProgressEvents() = default;

    /// A number other than `noNumber` is appended to the name, after "-" and padded to `digits`.
    virtual void sendEvent(std::string_view name, int number = noNumber, int digits = 3) = 0;
    /// `isCleared`: the stage had been cleared before this play.
    virtual void sendStageClearEvent(int stageNo, bool isCleared) = 0;
    virtual void sendStageHintEvent(int stageNo, int hintNo) = 0;
};

} // namespace sorabi
