#pragma once

#include "runtime/DisplayObject.h"

namespace sorabi {

struct AppState;

/// Covers what a very tall screen shows above and below the capped display height. It swallows taps.
class BlackBars : public DisplayObject {
public:
    BlackBars(Graphics& graphics, const AppState& app);
};

} // namespace sorabi
