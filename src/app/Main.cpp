/*
 * Builds the game's managers in a fixed order, gives other code access to them and takes them down
 * again. The Managers constructor makes the parts that start-up needs first, the Main constructor
 * adds the optional ones, and the title scene is requested last. The accessors at the end read
 * from that struct, so a manager can be used only once it is made. Between scenes,
 * interAdCheckCallback() decides whether an interstitial may run, from the two scenes, the
 * progress model's flags and the time since the last one.
 */
#include "app/Main.h"

#include "ads/AdManager.h"
#include "app/DataIkouPop.h"
#include "app/MainShori.h"
#include "app/SceneController.h"
#include "base/Device.h"
#include "base/Log.h"
#include "base/Random.h"
#include "base/ServerAccessEvent.h"
#include "kit/BitmapDataMaster.h"
#include "kit/BitmapUtil.h"
#include "kit/ButtonManager.h"
#include "progress/Pro.h"
#include "progress/TextManager.h"
#include "runtime/Runtime.h"
#include "save/SaveErrorPanel.h"
#include "save/SaveStores.h"
#include "services/MyDB.h"
#include "services/Services.h"
#include "sound/SoundDG.h"
#include "sound/SoundMaster.h"

#include <fmt/format.h>

namespace sorabi {
namespace {

constexpr std::string_view soundSwitchKey = "soundFlg";
constexpr std::string_view dataFiles[] = {"StageData.txt", "HintData.txt", "StickerData.txt",
                                          "VirusData.txt"};

// The interstitial policy.
constexpr int clearsBeforeInterstitials = 3;
constexpr int secondsBetweenInterstitials = 120;
constexpr int secondsAfterClear = 60;

template <class... Args>
void log(fmt::format_string<Args...> format, Args&&... args)
{
    Log::logInfo("Main", fmt::format(format, std::forward<Args>(args)...));
}

/// Only a change away from a stage that was played can have an interstitial.
bool mayBeInterrupted(SceneClass from, SceneClass to)
{
    using enum SceneClass;
    // From GameScene to SelectScene gives true, while SelectScene to GameScene and any change from
    // or to TitleScene or StickerScene give false.
    const auto involves = [&](SceneClass scene) { return from == scene || to == scene; };
    return !involves(TitleScene) && !involves(StickerScene) && !(from == SelectScene && to == GameScene);
}

class DisplayRoot : public DisplayObject, public Untinted {
public:
    DisplayRoot() : DisplayObject("Main") {}
};

} // namespace

/// The optional ones are made one by one during start-up. All are listed so that each outlives its users.
struct Main::Managers {
    // Main's managers_ is still null while this runs, so the parts made here may keep main but
    // must not call its accessors for managers. MainShori therefore does its real work later, in
    // init().
    explicit Managers(Main& main)
        : device(main.platform_.system), random(main.platform_.system), saveErrorPanel(main.runtime_, main),
          stores(main.platform_.files, main.platform_.system, saveErrorPanel, std::string{Pro::iniKey}),
          so(stores.getLocal(appPrefix)), mainShori(main, so),
          saveFailures(main.runtime_.onFrame([this] { so.database().checkWriter(); }))
    {
        main.runtime_.root().addChildAt(root, 0);
    }
    ~Managers()
    {
        // The body runs before the members die, so the sound master still exists when SoundDG lets
        // go of it.
        SoundDG::unregist();
        root->removeFromParent();
    }

    // Declared first and so destroyed last, since the ad manager inside mainShori is given this
    // root.
    std::shared_ptr<DisplayObject> root = std::make_shared<DisplayRoot>();
    Device device;
    Random random;
    SaveErrorPanel saveErrorPanel;
    SaveStores stores;
    // Refers into stores, so it has to stay declared after it, and before mainShori, which takes
    // it as its store.
    MySqlLite& so;
    std::optional<SoundMaster> soundMaster;
    std::optional<MyClickManager> myClickManager;
    MainShori mainShori;
    /// A write that fails while the game goes on shows its panel at the next frame.
    Subscription saveFailures;
    std::optional<TextManager> textManager;
    std::optional<Tables> tables;
    std::optional<Pro> pro;
    std::optional<BitmapDataMaster> bitmapDataMaster;
    std::optional<ButtonManager> buttonManager;
    std::optional<MyDB> myDB;
    std::optional<DataIkouPop> transferDialog;
    std::optional<SceneController> sceneController;
};

Main::Main(const Platform& platform, Runtime& runtime, Settings installation, const SceneFactories& scenes)
    : AppState{.settings = std::move(installation)}, platform_(platform), runtime_(runtime),
      managers_(std::make_unique<Managers>(*this))
{
    // init() makes the ad manager and the services, which later steps need: configureAds() and the
    // scene controller use the former, and Pro takes sysUtil() from the latter. It also connects
    // the pause handlers, which use the sounds, the scenes and the click manager, so no pause may
    // be signalled before createGameManagers() is through.
    mainShori().init();
    device().display().setup(stageWidth, stageHeight);
    configureAds();
    createSceneController(scenes);
    createGameManagers();
    pro().createPlayData();
    applySoundSwitch();
    managers_->myDB.emplace(serviceContext())._install();

    // Nothing is on screen yet that a stutter could spoil, so the first gate asks for little.
    sceneController().onetime_set_fps_ok_per(60);
    sceneController().onetime_set_fps_ok_sec(0.1);
    sceneController().toScene(titleSceneClass);
}

Main::~Main()
{
    // These reach the other managers through this object until their very end.
    managers_->sceneController.reset();
    managers_->transferDialog.reset();
}

void Main::configureAds()
{
    const auto picture = [this](std::string_view name) { return BitmapUtil::getBitmapData(library(), name); };
    AdManager& ads = adManager();
    ads.useJishaZengamen();
    ads.useJishaWall(picture("JishaHaikei"), picture("JishaCloseBtn"), picture("JishaTitle"));
    ads.useInterAdMC(
        [this](bool isVideo, InterAdType kind) { interAdStartCallback(isVideo, toString(kind)); },
        [this](bool isVideo, InterAdType kind) { interAdEndCallback(isVideo, toString(kind)); });
    ads.setHouchiOn(true);
    ads.setChudanFukkiOn(true);
    ads.setNetworkWatcher(true, titleSceneClass);
}

void Main::createSceneController(const SceneFactories& scenes)
{
    SceneController& controller = managers_->sceneController.emplace(
        *this, adManager(), std::bind_front(&Main::interAdCheckCallback, this));
    controller.set_fps_ok_per(80);
    controller.set_fps_ok_sec(1);
    for (const auto& [sceneClass, factory] : scenes)
        controller.registScence(sceneClass, factory);
}

void Main::createGameManagers()
{
    Managers& managers = *managers_;
    managers.myClickManager.emplace(runtime_);

    SoundDG::regist(managers.soundMaster.emplace(runtime_, platform_.audio, *this, so()));
    soundMaster().muteSet();

    // Tables is built from the text manager, so the data files have to be added first.
    managers.textManager.emplace(platform_.files);
    for (const std::string_view file : dataFiles)
        textManager().addFile(file);
    managers.tables.emplace(textManager());

    managers.pro.emplace(*this, so(), tables(), soundMaster().sm, sysUtil());
    if (pro().NOAD_MODE > 0)
        adManager().enableNoAdsMode();

    managers.bitmapDataMaster.emplace(library(), tables(), pro());
    managers.buttonManager.emplace(runtime_.clock(), myClickManager(), soundMaster());
    managers.transferDialog.emplace(*this, managers.so);
}

void Main::applySoundSwitch()
{
    soundFlg_ = so().get(soundSwitchKey).toInt();
    // 1 silences music and effects and 0 turns both on; another stored value stays in soundFlg_
    // and leaves the volumes alone.
    if (soundFlg_ == 1) {
        soundMaster().volOffBGM();
        soundMaster().volOffSE();
    } else if (soundFlg_ == 0) {
        soundMaster().volOnBGM();
        soundMaster().volOnSE();
    }
}

void Main::setSoundNg(int value)
{
    // Values out of range are pulled to the nearer end, so 5 is saved as 1 and -3 as 0. The
    // volumes are not touched here.
    soundFlg_ = std::clamp(value, 0, 1);
    so().set(soundSwitchKey, soundFlg_);
    so().flush();
}

bool Main::interAdCheckCallback(std::optional<SceneClass> maeScene, SceneClass tugiScene)
{
    log("************** interAdCheckCallback ***************");
    log("前回のシーンのクラス:{}", maeScene ? nameOf(*maeScene) : "null");
    log("次のシーンのクラス:{}", nameOf(tugiScene));
    // The empty case must be tested first, because the next test dereferences maeScene. A change
    // turned down here returns before the skip and clear flags are used up below.
    if (!maeScene || !mayBeInterrupted(*maeScene, tugiScene) ||
        !pro().checkInterConditions(clearsBeforeInterstitials))
        return false;
    // Reading the skip flag clears it, so it holds back one eligible change and the next is judged
    // by the time again.
    if (std::exchange(pro().interSkip, false))
        return false;

    const AdManager& ads = adManager();
    log("前回インステ表示してからのシーンチェンジ数: {}", ads.getLastInterChangeCnt());
    log("前回インステ表示してから経過した秒数: {}", ads.getLastInterSec());
    log("前回リワード表示してから経過した秒数: {}", ads.getLastRewardVideoSec());

    // With 70 seconds since the last interstitial, a set clear flag gives 70 >= 60 and allows one,
    // while an unset flag gives 70 >= 120 and refuses.
    const int pause = pro().getInterClearFlg() ? secondsAfterClear : secondsBetweenInterstitials;
    // The flag is dropped whatever the answer: with it set at 45 seconds the answer is no, and the
    // next change needs the full 120 unless the flag is set again.
    pro().resetInterClearFlg();
    return ads.getLastInterSec() >= pause;
}

bool Main::isScreenUncovered() const
{
    const AdManager& ads = adManager();
    return !sceneController().loading().isShown() && !ads.isShownInterAdMC() && !ads.isShownJishaZengamen() &&
           !ads.isShownJishaWall() && !ads.isPlayingVideoAd();
}

ServiceContext Main::serviceContext() const
{
    // Uses only what the Managers constructor leaves ready, so MainShori can call this during
    // init(), before the optional managers exist.
    return {.runtime = runtime_,
            .app = *this,
            .so = so(),
            .system = platform_.system,
            .files = platform_.files,
            .http = platform_.http,
            .extensions = platform_.extensions,
            .browser = platform_.browser};
}

DataIkouPop& Main::transferDialog() const
{
    // The optional is dereferenced unchecked here and in updateTransferDialog(), so neither may be
    // called before createGameManagers() has made the dialog or after ~Main() has reset it.
    return *managers_->transferDialog;
}

void Main::updateTransferDialog()
{
    managers_->transferDialog->update();
}
void Main::playSE(const std::string& name) const
{
    soundMaster().playSE(name);
}
void Main::playBGM(const std::string& name) const
{
    soundMaster().playBGM(name);
}

void Main::interAdStartCallback(bool isVideoAd, std::string_view kubun) const
{
    log("interAdStartCallback() @ {}インステ開始。 区分: {}", isVideoAd ? "動画" : "静止", kubun);
}

void Main::interAdEndCallback(bool isVideoAd, std::string_view kubun) const
{
    log("interAdEndCallback() @ {}インステ終了。 区分: {}", isVideoAd ? "動画" : "静止", kubun);
}

void Main::serverTimeUpdatedCallback(const ServerAccessEvent& event) const
{
    log("serverTimeUpdatedCallback() @ サーバー時刻更新: {}", event.data.toText());
}

// clang-format off
void Main::appStartCallback() const   { log("appStartCallback() @ アプリ起動。"); }
void Main::activateCallback() const   { log("activateCallback() @ アプリ復帰。"); }
void Main::deactivateCallback() const { log("deactivateCallback() @ アプリ中断。"); }
void Main::exitCallback() const       { log("exitCallback() @ アプリ終了。"); }
void Main::rebootCallback() const     { log("rebootCallback() @ ゲーム再起動。"); }

Library& Main::library() const                   { return runtime_.library(); }
DisplayObject& Main::root() const                { return *managers_->root; }
Device& Main::device() const                     { return managers_->device; }
Random& Main::random() const                     { return managers_->random; }
BaseSharedObject& Main::so() const               { return managers_->so; }
MainShori& Main::mainShori() const               { return managers_->mainShori; }
// This and the next two lead through mainShori, whose ad manager and services are made in
// startServices(), so they can be used only after that.
AdManager& Main::adManager() const               { return mainShori().adManager(); }
Services& Main::services() const                 { return mainShori().services(); }
SysUtil& Main::sysUtil() const                   { return services().sysUtil; }
// From here down, value() throws std::bad_optional_access if a manager is asked for before it is
// made.
SceneController& Main::sceneController() const   { return managers_->sceneController.value(); }
MyClickManager& Main::myClickManager() const     { return managers_->myClickManager.value(); }
ButtonManager& Main::buttonManager() const       { return managers_->buttonManager.value(); }
SoundMaster& Main::soundMaster() const           { return managers_->soundMaster.value(); }
BitmapDataMaster& Main::bitmapDataMaster() const { return managers_->bitmapDataMaster.value(); }
TextManager& Main::textManager() const           { return managers_->textManager.value(); }
Tables& Main::tables() const                     { return managers_->tables.value(); }
Pro& Main::pro() const                           { return managers_->pro.value(); }
// clang-format on

} // namespace sorabi
