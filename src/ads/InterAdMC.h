#pragma once

#include "ads/AdContext.h"
#include "ads/AdTypes.h"
#include "runtime/Clip.h"

namespace sorabi {

class AdManager;

/// The still interstitial: a picture around the rectangle advertisement, above every scene. It also counts
/// the frames without input, and shows itself when there have been enough. Its owner puts it into the display
/// root.
class BaseInterAdMC : public Clip {
public:
    bool isShown() const { return isShown_; }
    void show(InterAdType interAdType);
    void close();
    void keepTop() { bringToFront(); }
    bool isReadyAd() const;

    /// -1 keeps the idle time as it is.
    void setHouchi(bool on, int sec = -1);
    bool isEnabledHouchi() const { return isEnabledHouchi_; }
    void resetHouchiTime() { houchiFrameCount_ = 0; }

    /// Only kept here: the lifecycle decides on the resume interstitial.
    void setChudanFukki(bool on) { isEnabledChudanFukki_ = on; }
    bool isEnabledChudanFukki() const { return isEnabledChudanFukki_; }

protected:
    BaseInterAdMC(const AdContext& context, AdManager& adManager, std::string_view symbol);

    void setup(const DisplayObject& adDummy, DisplayObject& closeButton, int defaultHouchiSec = 60);
    virtual void changeDispType(InterAdType) {}
    virtual void onCloseButton() { close(); }

private:
    void countIdleFrame();

    const AdContext& context_;
    AdManager& adManager_;
    const DisplayObject* adDummy_ = nullptr;
    bool isShown_ = false;
    bool isEnabledHouchi_ = false;
    bool isEnabledChudanFukki_ = false;
    int houchiFrameCount_ = 0;
    int houchiFrameLimit_ = 0;
    Subscription closeTap_;
    Subscriptions idleWatch_;
};

class InterAdMC : public BaseInterAdMC {
public:
    InterAdMC(const AdContext& context, AdManager& adManager);

private:
    void changeDispType(InterAdType interAdType) override;
};

} // namespace sorabi
