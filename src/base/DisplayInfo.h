#pragma once

#include "platform/Geometry.h"
#include "runtime/WeakRef.h"

#include <string_view>

namespace sorabi {

class DisplayObject;
class Runtime;
class System;

/// The screen's safe area in stage units, and how far it reaches beyond the stage. Asked before setup(), it
/// warns and answers with zeros.
class DisplayInfo {
public:
    DisplayInfo(const System& system, std::string_view osName) : system_(system), osName_(osName) {}

    void setup(double stageWidth, double stageHeight, double adjustTopLimit = 150,
               double adjustBottomLimit = 150);

    Rect safeArea() const;
    /// Capped by their limits; negative when the safe area ends inside the stage.
    double adjustTop() const;
    double adjustBottom() const;

    /// Outlines, on top of the stage, the size of all that is on it in yellow and the safe area's in fuchsia.
    void DEBUG_drawSafeArea(Runtime& runtime);
    void DEBUG_reset();

private:
    const System& system_;
    std::string_view osName_;
    bool initialised_ = false;
    double stageHeight_ = 0;
    double topLimit_ = 0;
    double bottomLimit_ = 0;
    Rect safeArea_;
    WeakRef<DisplayObject> debugLayer_;
};

} // namespace sorabi
