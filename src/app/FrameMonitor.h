#pragma once

#include "platform/Clock.h"
#include "runtime/TextField.h"

namespace sorabi {

class Runtime;

/// A developer's read-out of the frame rate and of the number of objects on display, renewed every second.
class FrameMonitor : public TextField {
public:
    explicit FrameMonitor(Runtime& runtime);

private:
    int frames_ = 0;
    Subscription counting_;
    Subscription reporting_;
};

} // namespace sorabi
