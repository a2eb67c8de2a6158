/*
 * Runs the application's lifecycle: it prepares the save, the screen, the advertising and the
 * services at start-up, then carries window events through pause, resume, reboot and exit.
 * deactivate() saves, silences the game and sets the frame rate to 0; activate() undoes the pause
 * and then either goes back to the title after a long absence or may show an interstitial.
 * main_.chudanFlg tells whether the game is paused, and chudanSystemFlg_ marks a pause that only
 * activate(true) can end. The hooks made in adContext() join the ad manager to the sounds, the
 * services and the scenes.
 */
#include "app/MainShori.h"

#include "ads/AdManager.h"
#include "ads/MaxEvent.h"
#include "app/Main.h"
#include "app/SceneController.h"
#include "base/Device.h"
#include "kit/MyClickManager.h"
#include "platform/Audio.h"
#include "platform/System.h"
#include "progress/Pro.h"
#include "runtime/Runtime.h"
#include "save/Migration.h"
#include "services/Services.h"
#include "sound/SoundMaster.h"

namespace sorabi {
namespace {

constexpr std::string_view installKey = "install";
constexpr std::string_view userClassKey = "System.EventUserKubun";
constexpr std::string_view lastLaunchKey = "System.LastLaunch";
constexpr std::string_view playTimeKey = "System.PlayTimeSec";
constexpr Argb black = 0xff000000;

long long wholeSeconds(Milliseconds time)
{
    return std::chrono::floor<std::chrono::seconds>(time).count();
}

} // namespace

// The play time of the first session is counted from here.
MainShori::MainShori(Main& main, BaseSharedObject& store)
    : SystemBaseClass("MainShori", store), main_(main), activatedDate_(now())
{
}

MainShori::~MainShori() = default;

// The order matters: the save is migrated before values are read from it, adContext() takes over
// the measured screen, and the window events are connected only when the ad manager and the
// services exist for their handlers.
void MainShori::init(const std::string& language, bool enableDebugLog)
{
    isEnabledDebugLog = enableDebugLog;
    Runtime& runtime = main_.runtime();
    prepareSave();
    runtime.setBackground(black);
    vNo_ = main_.platform().system.appVersion();
    setPhoneAwake(true);
    measureScreen();
    startServices(language);

    windowEvents_.add(runtime.activated.connect([this] { activate(false); }));
    windowEvents_.add(runtime.deactivated.connect([this] { deactivate(false); }));
    windowEvents_.add(runtime.exiting.connect([this] { exit(); }));
}

void MainShori::deactivate(bool fromSystem)
{
    onDeactivate();
    // This is noted even when the game is already paused, so a window pause followed by
    // deactivate(true) can be ended only by activate(true).
    chudanSystemFlg_ |= fromSystem;
    // A second pause stops here; otherwise it would count the play time twice and store the frame
    // rate 0 below, which activate() would then restore.
    if (std::exchange(main_.chudanFlg, true))
        return;

    setPhoneAwake(false);
    updatePlayTime();
    // Whatever the key's name, this is the time of the pause, and rebootCheck() measures the
    // absence from it.
    setForDB(lastLaunchKey, wholeSeconds(now().time_since_epoch()));
    save();

    main_.myClickManager().moveTimerStopAll();
    main_.sceneController()._chudan();
    main_.soundMaster().chudanBGM(true);
    main_.soundMaster().chudanSEAll(true);
    adManager_->onDeactivate();
    adManager_->hideAllAds();
    services_->onDeactivate();
    main_.deactivateCallback();

    main_.platform().audio.stopAll();
    main_.fps = main_.runtime().frameRate();
    main_.runtime().setFrameRate(0);
}

void MainShori::activate(bool fromSystem)
{
    onActivate();
    // After deactivate(true) the window's own activate(false) is ignored, and so is an activation
    // with no pause before it.
    if ((chudanSystemFlg_ && !fromSystem) || !main_.chudanFlg)
        return;

    main_.chudanFlg = false;
    const bool wasOwnPause = std::exchange(chudanSystemFlg_, false);
    setPhoneAwake(true);
    main_.runtime().setFrameRate(main_.fps);
    // Restarting the count here leaves the paused time out of the play time.
    activatedDate_ = now();
    main_.activateCallback();

    services_->onActivate();
    main_.soundMaster().rePlayBGM(true);
    main_.soundMaster().rePlaySEAll(true);
    adManager_->onActivate();
    adManager_->unHideAllAds();
    main_.sceneController()._active();

    // A pause made with fromSystem set ends here, with neither a reboot nor an interstitial.
    if (wasOwnPause)
        return;
    if (rebootCheck())
        reboot();
    else
        showInterAd();
}

void MainShori::reboot()
{
    main_.rebootCallback();
    chudanSystemFlg_ = false;
    adManager_->closeAllAdsAndJisha();
    adManager_->reset();
    main_.soundMaster().stopBGM();
    main_.soundMaster().stopSEAll();
    main_.sceneController().toScene(Main::titleSceneClass);
}

void MainShori::exit()
{
    if (isDisposed)
        return;
    // Cleared first so that window events start no pause or second exit while this one runs.
    windowEvents_.clear();
    save(); // The pause that precedes the exit saves nothing when the game was paused already.
    services_->exit();
    main_.exitCallback();
    main_.runtime().requestExit(0);
    SystemBaseClass::exit();
}

void MainShori::startOptIn()
{
    services_->optIn.call();
}

void MainShori::prepareSave()
{
    Migration{}.migrate(main_.so().data);
    flushDB();
    if (getFromDB(installKey).toInt() == 0)
        setForDB(userClassKey, 1, true);
}

void MainShori::measureScreen()
{
    const PixelRect window = main_.runtime().viewport();
    const ScreenFacts display = main_.platform().system.screen();
    screen_ = main_.device().isWindows()
                  ? ScreenMetrics::desktop()
                  : ScreenMetrics::measure({double(window.width), double(window.height)},
                                           {double(display.width), double(display.height)});
    if (screen_.kuroobiFlg)
        logInfo("init() @ 黒帯を使用します。");
    main_.fps = main_.runtime().frameRate();
    main_.displayWidth = screen_.displayWidth;
    main_.displayHeight = screen_.displayHeight;
}

void MainShori::startServices(const std::string& language)
{
    // The callback given to the services' start uses the ad manager, so that is made first. Its
    // hooks look services_ up when they run, and those that use it must not run before the next
    // statement has made it.
    adManager_ = std::make_unique<AdManager>(adContext(), language);
    services_ = std::make_unique<Services>(main_.serviceContext(), *this, static_cast<AdViewCounts&>(*this));
    services_->start(
        [this](const auto& idfa, bool canRequestAds) { adManager_->setup(idfa, canRequestAds); });
}

AdContext MainShori::adContext()
{
    AdHooks hooks;
    hooks.muteSound = [this](bool muted) {
        MySoundManager& engine = main_.soundMaster().sm;
        muted ? engine.mute(true) : engine.unMute(true);
    };
    hooks.sendEvent = [this](const std::string& event) { services_->analytics.sendEvent(event); };
    hooks.payRevenue = [this](const MaxEvent& paid) {
        services_->firebase.logAdImpression(paid.adUnitID, paid.adFormat, paid.adNetworkName, paid.revenue);
        services_->tenjin.addAdRevenue(paid.revenue, "USD");
    };
    hooks.toScene = [this](SceneClass scene) { main_.sceneController().toScene(scene); };

    return {.runtime = main_.runtime(),
            .root = main_.root(),
            .app = main_,
            .platform = main_.platform(),
            .store = main_.so(),
            .lifecycle = *this,
            .screen = {.window = screen_.window,
                       .resolution = screen_.screenResolution,
                       .originalDisplay = screen_.originalDisplay,
                       .scale = screen_.screenScale},
            .hooks = std::move(hooks)};
}

void MainShori::setPhoneAwake(bool awake)
{
    if (!main_.device().isIos())
        return;
    System& system = main_.platform().system;
    system.setKeepAwake(awake);
    if (awake)
        system.setAmbientAudio(true);
}

// Under a popup the screens put their pending write off, and the player may never come back. A paused game
// may be ended without a word, so this waits until the disk has it.
void MainShori::save()
{
    main_.pro()._loop();
    flushDB();
    main_.so().waitUntilWritten();
}

void MainShori::updatePlayTime()
{
    // The wall clock may have been set back, and a negative span is then dropped. Otherwise whole
    // seconds are added: 90.7 seconds count as 90.
    if (const Milliseconds played = now() - activatedDate_; played >= Milliseconds::zero())
        setForDB(playTimeKey, getFromDB(playTimeKey).toInt() + wholeSeconds(played));
}

bool MainShori::rebootCheck() const
{
    // 0 is taken as no pause on record; without that test the absence would be counted from the
    // clock's epoch and look very long.
    const double pausedAt = getFromDB(lastLaunchKey).toNumber();
    return pausedAt != 0 && wholeSeconds(now().time_since_epoch()) - pausedAt >= AppState::rebootMinutes * 60;
}

void MainShori::showInterAd()
{
    SceneController& scenes = main_.sceneController();
    const bool wanted = services_->optIn.optInCompleted() && adManager_->getChudanFukkiOn();
    if (!wanted || !adManager_->isReadyInterAdRectan() || adManager_->isShownJishaZengamen() ||
        scenes.loading().isShown())
        return;
    adManager_->showInterAdMC(InterAdType::CHUDAN);
    scenes.blackObiDisplay();
}

WallTime MainShori::now() const
{
    return main_.runtime().clock().now();
}

int MainShori::getISViewsCount() const
{
    // This and the next two methods serve Services, which receives this object as its
    // AdViewCounts; the counts themselves are kept by the ad manager.
    return adManager_->getInterstitialViewsCount();
}

int MainShori::getRVViewsCount() const
{
    return adManager_->getRewardedAdViewsCount();
}

void MainShori::resetViewsCounts()
{
    adManager_->resetInterstitialViewsCount();
    adManager_->resetRewardedAdViewsCount();
}

} // namespace sorabi
