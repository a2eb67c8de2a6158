#pragma once

#include "services/MyAnalytics.h"
#include "services/MyFirebase.h"
#include "services/MyIDFA.h"
#include "services/MyNotifications.h"
#include "services/MyOptIn.h"
#include "services/MyPushNotifications.h"
#include "services/MyShare.h"
#include "services/MyTenjin.h"
#include "services/MyUMP.h"
#include "services/SysUtil.h"

namespace sorabi {

/// The platform services of one run. The advertising layer uses them and is started by them, so they are made
/// first, then the advertising, and then start() is called.
class Services {
public:
    /// Told whenever the opt-in chain reports its end, which may be more than once.
    using AdSetup = std::function<void(const std::optional<std::string>& idfa, bool canRequestAds)>;

    /// Neither `lifecycle` nor `adViews` is used before start().
    Services(const ServiceContext& context, Lifecycle& lifecycle, AdViewCounts& adViews);

    /// On the desktop, `setUpAds` is first called before this returns.
    void start(AdSetup setUpAds);

    void onDeactivate();
    void onActivate();
    void exit() { notification.dispose(); }

    MyShare share;
    MyPushNotifications pushNotification;
    MyAnalytics analytics;
    MyNotifications notification;
    MyFirebase firebase;
    MyTenjin tenjin;
    MyIDFA idfa;
    MyUMP ump;
    MyOptIn optIn;
    SysUtil sysUtil;

private:
    void initAfterOptIn();

    System& system_;
    AdSetup setUpAds_;
};

} // namespace sorabi
