/*
 * Builds the platform services and passes the game's start, pause and return on to them. start()
 * sets off the opt-in chain, and its end comes back to initAfterOptIn(), which starts what depends
 * on consent.
 */
#include "services/Services.h"

#include "base/Log.h"

namespace sorabi {

// Members are built in the order of their declaration, so analytics must stay ahead of
// notification, and the push, idfa and ump members ahead of optIn.
Services::Services(const ServiceContext& context, Lifecycle& lifecycle, AdViewCounts& adViews)
    : share(context, lifecycle), pushNotification(context), analytics(context),
      notification(context, analytics), firebase(context), tenjin(context), idfa(context), ump(context),
      optIn(pushNotification, idfa, ump, [this] { initAfterOptIn(); }), sysUtil(context, *this, adViews),
      system_(context.system)
{
}

void Services::start(AdSetup setUpAds)
{
    // Stored before the chain starts, since the chain can end within optIn.start() and call it.
    setUpAds_ = std::move(setUpAds);
    pushNotification.initialize();
    tenjin.updatePostbackConversionValue(true);
    optIn.start(Device{system_});
}

void Services::onDeactivate()
{
    analytics.onDeactivate();
    optIn.onDeactivate();
    tenjin.onDeactivate();
}

void Services::onActivate()
{
    optIn.onActivate();
    analytics.onActivate();
    tenjin.onActivate();
    pushNotification.checkAuthStatusUpdate();
    notification.cancelReservedNotifications();
}

void Services::initAfterOptIn()
{
    Log::logInfo("MainShori", "initAfterOptIn() @ オプトイン完了後の初期化処理");
    firebase.initialize();
    tenjin.setOptInOut(ump.isConsentObtained());
    setUpAds_(idfa.idfa(), ump.canRequestAds());
}

} // namespace sorabi
