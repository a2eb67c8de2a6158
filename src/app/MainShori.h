#pragma once

#include "app/ScreenMetrics.h"
#include "base/SystemBaseClass.h"
#include "platform/Clock.h"
#include "runtime/Signal.h"
#include "services/SysUtil.h"

#include <memory>

namespace sorabi {

class AdManager;
struct AdContext;
class Main;
class Services;

/// The lifecycle: starts the services, and is the one path by which the game pauses, resumes, reboots to the
/// title and exits.
///
/// `fromSystem` is true for a pause that the game takes by itself, around a video or the share sheet. Only
/// the game can end such a pause, and its end brings neither a reboot nor an interstitial.
class MainShori final : public SystemBaseClass, public Lifecycle, private AdViewCounts {
public:
    MainShori(Main& main, BaseSharedObject& store);
    ~MainShori() override;

    /// Migrates the save, measures the screen, starts advertising and the services, and follows the window.
    void init(const std::string& language = "ja", bool enableDebugLog = false);

    void deactivate(bool fromSystem = true) override;
    void activate(bool fromSystem = true) override;
    void reboot();
    void exit() override;

    /// Asks the opt-in questions. Only the first call does anything.
    void startOptIn();

    const ScreenMetrics& screen() const { return screen_; }
    /// The game's version number.
    const std::string& vNo() const { return vNo_; }
    AdManager& adManager() const { return *adManager_; }
    Services& services() const { return *services_; }

private:
    void prepareSave();
    void measureScreen();
    void startServices(const std::string& language);
    AdContext adContext();
    void setPhoneAwake(bool awake);

    void save();
    void updatePlayTime();
    bool rebootCheck() const;
    void showInterAd();
    WallTime now() const;

    int getISViewsCount() const override;
    int getRVViewsCount() const override;
    void resetViewsCounts() override;

    Main& main_;
    ScreenMetrics screen_;
    std::string vNo_;
    WallTime activatedDate_;
    bool chudanSystemFlg_ = false;
    std::unique_ptr<Services> services_;
    std::unique_ptr<AdManager> adManager_;
    Subscriptions windowEvents_;
};

} // namespace sorabi
