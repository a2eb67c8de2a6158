#pragma once

#include "app/BaseLoading.h"

namespace sorabi {

/// The curtain between scenes. It shows a loading animation, or the notice that an advertisement is coming.
class Loading : public BaseLoading {
public:
    explicit Loading(Runtime& runtime);

private:
    void beginClosing();
    void endOpening();
};

} // namespace sorabi
