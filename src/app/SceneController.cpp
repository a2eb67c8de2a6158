/*
 * Carries out scene changes as a small state machine driven once per frame. A request fills
 * target_, puts the outgoing scenes into leaving_ and closes the curtain with a step function;
 * fpsCheck() then swaps the scenes in the first covered frame and waits for the frame rate, the
 * network and an advertisement before finishChange() starts the target. An interstitial on demand
 * uses the same curtain and the same curtainStep_ with cm_loop() instead, so only one of the two
 * runs at a time. A network failure sets toFailedScene_, which lets toScene() swap the target
 * behind a curtain that is still closed.
 */
#include "app/SceneController.h"

#include "ads/AdManager.h"
#include "app/BlackBars.h"
#include "app/FrameMonitor.h"
#include "app/Main.h"
#include "app/MainShori.h"
#include "base/Log.h"
#include "base/Memory.h"
#include "kit/MyClickManager.h"
#include "runtime/Runtime.h"
#include "sound/SoundMaster.h"

#include <fmt/format.h>

#include <cmath>

namespace sorabi {
namespace {

constexpr std::string_view logName = "SceneController";
constexpr int networkPopX = 320;
constexpr int networkPopY = 480;

// How long the curtain announces an advertisement, in frames.
int announcementInChange(int fps)
{
    // At 24 frames per second: 24 / 2.5 = 9.6, rounded up to 10, plus 1 gives 11 frames.
    return static_cast<int>(std::ceil(fps / 2.5)) + 1;
}

int announcementOnDemand(int fps)
{
    // At 24 frames per second: 24 / 1.2 = 20, minus 1 gives 19 frames.
    return static_cast<int>(std::ceil(fps / 1.2)) - 1;
}

void takeApart(DisplayObject& object, bool emptyBitmaps)
{
    if (Clip* clip = object.asClip())
        clip->stop();
    if (auto* bitmap = dynamic_cast<Bitmap*>(&object); bitmap && emptyBitmaps)
        bitmap->setBitmapData(std::nullopt);
    // Works depth first and detaches the children only after the loop, because removing them
    // inside it would change the list being walked.
    for (const auto& child : object.children())
        takeApart(*child, emptyBitmaps);
    object.removeAllChildren();
}

} // namespace

// The bars need the measured screen and the root of `main`, so both must be ready before the
// controller is built.
SceneController::SceneController(Main& main, AdManager& ads, InterAdPolicy policy)
    : main_(main), ads_(ads), interAdCheckCallback_(std::move(policy)),
      loading_(std::make_shared<Loading>(main.runtime())), interstitial_(ads)
{
    blackObiDisplay();
    watchNetwork();
}

SceneController::~SceneController()
{
    if (shown_)
        shown_->removeFromParent();
    loading_->removeFromParent();
}

void SceneController::registScence(SceneClass sceneClass, SceneFactory factory)
{
    // emplace() keeps the first factory: registering a class a second time changes nothing.
    sceneArr_.emplace(sceneClass, std::move(factory));
}

void SceneController::toScene(SceneClass sceneClass)
{
    myTrace(fmt::format("toScene() @ {}", nameOf(sceneClass)));
    // A new target is built afresh, even if an unfinished change was bringing a parked scene back.
    // The standby stack is given up as well.
    returning_ = false;
    leaveCurrentScene();
    dismiss(taiki_);
    dismiss(taiki2_);
    target_ = {sceneClass};

    if (toFailedScene_) {
        // The curtain is closed already, and the change that the network broke off goes on with this scene.
        beforeSceneDelete();
        targetSceneCreate();
        raiseCurtain();
    } else {
        sceneChange();
    }
}

void SceneController::addScene(SceneClass sceneClass)
{
    // Checked before anything changes, so a refused call leaves the stack as it was. From Title,
    // adding Game parks Title in taiki_; adding Sticker moves Title to taiki2_ and parks Game in
    // taiki_; a third call throws.
    if (taiki2_.scene)
        throw std::logic_error("★ERROR:addSceneは二回まで！！！");
    returning_ = false;
    // While a change has not built its target yet there is nothing to park, and only the target is
    // replaced.
    if (target_.scene) {
        beforeClass_ = target_.sceneClass;
        taiki2_ = std::exchange(taiki_, target_);
        taiki_.scene->_taiki();
    }
    target_ = {sceneClass};
    sceneChange();
}

void SceneController::toTaikiFukki()
{
    returnTo(taiki_);
    // returnTo() has emptied taiki_, so the deeper scene moves up. Returning from Sticker to Game
    // leaves Title in taiki_.
    taiki_ = std::exchange(taiki2_, {});
    sceneChange();
}

void SceneController::toTaikiAndTaikiFukki()
{
    // Comes first because it throws when taiki2_ is empty, before the scene in between is
    // dismissed.
    returnTo(taiki2_);
    dismiss(taiki_);
    sceneChange();
}

void SceneController::showInterNow(const std::string& eventName)
{
    // An active step means that a change or another interstitial has the curtain; the request is
    // then dropped, not queued.
    if (curtainStep_.active() || !interstitial_.cm_hairimasu_check())
        return;
    interstitial_.arm(eventName);
    ads_.hideAllAds();
    loading_->changeToShowInterNow();
    closeCurtain(&SceneController::cm_loop);
}

std::optional<SceneClass> SceneController::getBeforeClass() const
{
    // A parked scene takes precedence over the one left last.
    return taiki_.sceneClass ? taiki_.sceneClass : beforeClass_;
}

IFScene* SceneController::getParentScene(const DisplayObject& object) const
{
    IFScene* scene = target_.scene.get();
    return scene && scene != &object && scene->contains(object) ? scene : nullptr;
}

void SceneController::_chudan()
{
    networkCheck_.cancel();
    if (IFScene* scene = getStartScene()) {
        // Remembered so that _active() reaches only the scene that heard _chudan(). During a
        // change no scene is started and none is told; the curtain's step waits on chudanFlg
        // instead.
        chudanScene_ = *scene;
        tellScene(&IFScene::_chudan);
    }
}

void SceneController::_active()
{
    watchNetwork();
    if (gate_)
        gate_->renewPatience();
    if (getStartScene() && getStartScene() == chudanScene_.get())
        tellScene(&IFScene::_active);
}

void SceneController::blackObiDisplay()
{
    if (!main_.mainShori().screen().kuroobiFlg)
        return;
    if (!blackBars_)
        blackBars_ = std::make_shared<BlackBars>(main_.runtime().graphics(), main_);
    main_.root().addChild(blackBars_);
}

void SceneController::set_debug_on(double x, double y)
{
    // Only the first call counts; a later one does not move the monitor.
    if (monitor_)
        return;
    monitor_ = std::make_shared<FrameMonitor>(main_.runtime());
    main_.root().addChild(monitor_).setPosition({x, y});
}

void SceneController::dismiss(Place& place)
{
    const auto scene = std::exchange(place, {}).scene;
    if (!scene)
        return;
    // Holds the scene alive and on the display list until the curtain has closed;
    // beforeSceneDelete() then lets it go.
    leaving_.push_back(scene);
    if (!toFailedScene_)
        scene->_remove();
}

void SceneController::leaveCurrentScene()
{
    // A target without a scene was never reached, so it is not recorded. If Select and then Game
    // are requested from Title before the curtain closes, beforeClass_ stays Title.
    if (target_.scene)
        beforeClass_ = target_.sceneClass;
    dismiss(target_);
}

void SceneController::returnTo(Place& parked)
{
    if (!parked.scene)
        throw std::logic_error("no scene is parked there");
    // Makes targetSceneCreate() reuse the parked scene and finishChange() call _fukki() rather
    // than _start(). The target is assigned last, since leaveCurrentScene() empties it.
    returning_ = true;
    leaveCurrentScene();
    target_ = std::exchange(parked, {});
}

void SceneController::sceneChange()
{
    is_start_ = false;
    interstitial_.arm("SceneChange");
    if (beforeClass_)
        ads_.addSceneChangeCnt();
    // Without a policy no change has an interstitial.
    showInterFlg_ = interAdCheckCallback_ && interAdCheckCallback_(beforeClass_, *target_.sceneClass) &&
                    interstitial_.cm_hairimasu_check();
    ads_.closeAllAdsAndJisha();

    // Each one-time value replaces its default only when it is above zero. With
    // onetime_set_fps_ok_per(50) alone, the share is 0.5 and the seconds stay at the default. The
    // values last until finishChange(), so they survive a request that restarts the change.
    const FrameRateGate::Demand demand{
        .share = onetimeGate_.share > 0 ? onetimeGate_.share : defaultGate_.share,
        .seconds = onetimeGate_.seconds > 0 ? onetimeGate_.seconds : defaultGate_.seconds};
    gate_.emplace(main_.runtime().clock(), demand, main_.fps);

    if (showInterFlg_)
        loading_->changeToPreInter();
    else
        loading_->changeToLoading();
    closeCurtain(&SceneController::fpsCheck);
    main_.soundMaster().sm.no_play_del_all();
}

void SceneController::closeCurtain(void (SceneController::*step)())
{
    covered_ = false;
    // Takes the place of the step before it, which is how a new request overrides a running
    // change. No step runs while the application is paused.
    curtainStep_ = main_.runtime().onFrame([this, step] {
        if (!main_.chudanFlg)
            (this->*step)();
    });
    raiseCurtain();
    loading_->startFadeOut();
}

// A pause that begins in the covered frame makes the step miss it, so the frame after it counts as well.
bool SceneController::reachesCover()
{
    // While the fade runs, the short circuit leaves covered_ alone. The first frame after it sets
    // the flag and passes; later frames stop here, so the scenes are exchanged once per closing.
    if (loading_->isFadingOut() || std::exchange(covered_, true))
        return false;
    loading_->keepFadeOut();
    return true;
}

void SceneController::raiseCurtain()
{
    // The order matters: the bars go on after the curtain and so lie above it.
    main_.root().addChild(loading_);
    blackObiDisplay();
}

void SceneController::liftCurtain()
{
    interstitial_.finish();
    loading_->startFadeIn([this] { ads_.unHideAllAds(); });
    curtainStep_.cancel();
}

void SceneController::fpsCheck()
{
    gate_->countFrame();
    if (reachesCover())
        exchangeScenes();
    if (!covered_)
        return;
    // The frame rate is judged only behind the closed curtain, with the new scene already in
    // place.
    if (!gate_->passed()) {
        gate_->judge();
        return;
    }
    if (interstitial_.isShowing() || holdsForNetwork())
        return;
    if (showInterFlg_ && interstitial_.step(announcementInChange(main_.fps)))
        return;
    finishChange();
}

void SceneController::exchangeScenes()
{
    // The old scenes go before the new one is built, so that the two need not share memory.
    beforeSceneDelete();
    targetSceneCreate();
    main_.so().backupEXE();
    // The new scene was added above the curtain, which has to cover it again.
    raiseCurtain();
    if (ads_.isShownInterAdMC())
        ads_.keepTopInterAdMC();
    if (beforeClass_ == Main::titleSceneClass)
        main_.mainShori().startOptIn();
    if (monitor_)
        monitor_->bringToFront();
}

void SceneController::beforeSceneDelete()
{
    // The list is moved out and dies with the loop, so its references are gone before the library
    // drops what is unused.
    for (const auto& scene : std::exchange(leaving_, {}))
        deleteIFScene(*scene);
    // Parked scenes only leave the display list; their places keep them alive.
    for (const Place* parked : {&taiki_, &taiki2_})
        if (parked->scene)
            parked->scene->removeFromParent();
    // Behind the curtain, where the time that these take is not seen. What the next scene shows of the cast
    // and the screens is compiled again for it; kept between scenes, all that the places before had shown
    // would add up over a game.
    main_.library().letGoOfUnused();
    main_.runtime().graphics().letGoOfCaches();
    returnFreedMemory();
}

void SceneController::deleteIFScene(IFScene& scene)
{
    // Told first, while its children and listeners are still there. disposeFlg_ has an effect only
    // together with autoDelFlg.
    scene._delete();
    main_.myClickManager().removeEventListenerAll(scene);
    if (autoDelFlg)
        takeApart(scene, disposeFlg_);
    scene.removeFromParent();
}

void SceneController::targetSceneCreate()
{
    if (!returning_) {
        const SceneClass sceneClass = *target_.sceneClass;
        const auto factory = sceneArr_.find(sceneClass);
        // Found out only here, behind the closed curtain, not when the change is requested.
        if (factory == sceneArr_.end())
            throw std::logic_error(
                fmt::format("★ERROR:{}はシーンコントローラーに登録されていません！！", nameOf(sceneClass)));
        // Runs once, just before the first scene of the application is built.
        if (!std::exchange(firstLoadFlg_, true))
            main_.appStartCallback();
        const auto scene = factory->second(main_);
        scene->setName(std::string{nameOf(sceneClass)});
        target_ = {sceneClass, scene};
    }
    shown_ = main_.root().addChild(target_.scene);
}

bool SceneController::holdsForNetwork()
{
    // Setting toFailedScene_ makes isOffline() false from then on, so the pop-up is opened once.
    // The change is held while it stays open.
    if (isOffline()) {
        ads_.openNetworkErrorPop(main_.root(), networkPopX, networkPopY);
        toFailedScene_ = true;
    }
    return ads_.isOpenNetworkErrorPop();
}

void SceneController::finishChange()
{
    myTrace(fmt::format("finishChange() @ {}", nameOf(*target_.sceneClass)));
    // Must precede the scene's start: it cancels curtainStep_, and would otherwise cancel a change
    // requested from within _start() or _fukki().
    liftCurtain();
    main_.updateTransferDialog();
    // Settled before the scene starts, because it may ask for the next change at once.
    is_start_ = true;
    onetimeGate_ = {};
    toFailedScene_ = false;
    if (returning_)
        target_.scene->_fukki();
    else
        target_.scene->_start();
}

void SceneController::cm_loop()
{
    if (reachesCover())
        raiseCurtain();
    // No scene is exchanged here; once the interstitial has no more steps, the curtain lifts on
    // the same scene.
    if (covered_ && !interstitial_.isShowing() && !interstitial_.step(announcementOnDemand(main_.fps)))
        liftCurtain();
}

// A fault in one scene must not leave the application half paused, with its save unwritten.
void SceneController::tellScene(void (IFScene::*news)())
{
    try {
        (getStartScene()->*news)();
    } catch (const std::exception& error) {
        Log::logWarning(logName, error.what());
    }
}

bool SceneController::isOffline() const
{
    // The scene for a failed network may open without one.
    return !toFailedScene_ && !ads_.isNetworkReachable() && target_.sceneClass != ads_.failedSceneClass();
}

void SceneController::watchNetwork()
{
    networkCheck_ = main_.runtime().onFrame([this] { connectNetworkCheck(); });
}

void SceneController::connectNetworkCheck()
{
    // While the curtain is shown, holdsForNetwork() looks after the network instead.
    if (ads_.isRegularNetworkCheck() && isOffline() && !loading_->isShown() &&
        !ads_.transitioningFailedScene())
        ads_.openNetworkErrorPop(main_.root(), networkPopX, networkPopY);
}

void SceneController::myTrace(std::string_view text) const
{
    if (USE_TRACE_FLG)
        Log::logInfo(logName, text);
}

} // namespace sorabi
