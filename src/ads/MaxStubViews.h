#pragma once

#include "base/Random.h"
#include "runtime/Clip.h"

namespace sorabi {

class Runtime;

/// The imitation's rectangle advertisement.
class MaxStubAdView : public Clip {
public:
    MaxStubAdView(Library& library, std::string_view title, std::string_view unitId, double adScale);

    /// Keeps its proportions.
    void place(Point centre, double width);
};

/// The imitation's banner. Like a real one it changes its size and place within its strip now and then.
class MaxStubBannerAdView : public Clip {
public:
    static constexpr int BANNER_WIDTH = 320;
    static constexpr int BANNER_HEIGHT = 50;

    MaxStubBannerAdView(Runtime& runtime, Random random, std::string_view title, std::string_view unitId,
                        double adScale, int refreshSec = 15);

    int adHeight() const { return adHeight_; }
    void startAutoChange();
    void stopAutoChange() { refresh_.cancel(); }

private:
    void useLayout(int index);

    Runtime& runtime_;
    Random random_;
    int adHeight_;
    int refreshSec_;
    int layout_ = 0;
    Subscription refresh_;
    Subscription tap_;
};

/// The imitation's full-screen video, with a button for each way in which a video can end.
class MaxStubVideoAdView : public Clip {
public:
    enum class Ending { closed, rewarded, failed };
    using CloseCallback = std::function<void(Ending)>;

    explicit MaxStubVideoAdView(Runtime& runtime);

    /// The callback is called once.
    void open(std::string_view title, std::string_view unitId, bool rewarded, CloseCallback onClose);

private:
    void end(Ending ending);

    Runtime& runtime_;
    CloseCallback onClose_;
    Subscriptions presses_;
    Subscription projector_;
};

} // namespace sorabi
