#pragma once

#include <string_view>

namespace sorabi {

class System;

/// The screen's safe area in stage units, and how far it reaches beyond the stage. Asked before setup(), it
/// warns and answers with zeros.
class DisplayInfo {
public:
    struct Area {
        double x = 0;
        double y = 0;
        double width = 0;
        double height = 0;
    };

    DisplayInfo(const System& system, std::string_view osName) : system_(system), osName_(osName) {}

    void setup(double stageWidth, double stageHeight, double adjustTopLimit = 150,
               double adjustBottomLimit = 150);

    Area safeArea() const;
    /// Capped by their limits; negative when the safe area ends inside the stage.
    double adjustTop() const;
    double adjustBottom() const;

private:
    const System& system_;
    std::string_view osName_;
    bool initialised_ = false;
    double stageHeight_ = 0;
    double topLimit_ = 0;
    double bottomLimit_ = 0;
    Area safeArea_;
};

} // namespace sorabi
