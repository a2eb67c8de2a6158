#pragma once

#include "app/CurtainInterstitial.h"
#include "app/FrameRateGate.h"
#include "app/IFScene.h"
#include "app/Loading.h"

#include <optional>

namespace sorabi {

class AdManager;

/// The only way from one scene to another. A change runs frame by frame: the curtain closes; behind it the
/// old scene dies, the new one is built and the save is backed up; the frame rate settles; an advertisement
/// may play; the curtain lifts and the new scene starts.
class SceneController {
public:
    /// Whether a change may have an interstitial. There is no scene to leave at the first change.
    using InterAdPolicy = std::function<bool(std::optional<SceneClass> from, SceneClass to)>;

    SceneController(Main& main, AdManager& ads, InterAdPolicy policy);
    ~SceneController();
    SceneController(const SceneController&) = delete;
    SceneController& operator=(const SceneController&) = delete;

    void registScence(SceneClass sceneClass, SceneFactory factory);

    /// A request during a change starts it again with the new target. A class that was never registered
    /// throws std::logic_error once the curtain has closed.
    void toScene(SceneClass sceneClass);
    /// An interstitial behind the curtain, while the scene goes on running.
    void showInterNow(const std::string& eventName);

    /// The scene that has been started: none during a change.
    std::optional<SceneClass> getStartClass() const { return is_start_ ? target_.sceneClass : std::nullopt; }
    IFScene* getStartScene() const { return is_start_ ? target_.scene.get() : nullptr; }
    std::optional<SceneClass> getBeforeClass() const;
    /// The scene on the display list, started or not.
    IFScene* shownScene() const { return shown_.get(); }
    /// The current scene, if the object lies inside it.
    IFScene* getParentScene(const DisplayObject& object) const;
    Loading& loading() const { return *loading_; }

    // The standby stack, two deep. Overfilling it, or returning to a place that is empty, throws
    // std::logic_error.
    void addScene(SceneClass sceneClass);
    void toTaikiFukki();
    void toTaikiAndTaikiFukki();
    std::optional<SceneClass> getTaikiClass() const { return taiki_.sceneClass; }
    IFScene* getTaikiScene() const { return taiki_.scene.get(); }
    std::optional<SceneClass> getTaikiAndTaikiClass() const { return taiki2_.sceneClass; }
    IFScene* getTaikiAndTaikiScene() const { return taiki2_.scene.get(); }

    // The frame-rate gate: for every change, and for the next one only.
    void set_fps_ok_per(int percent = 80) { defaultGate_.share = percent / 100.0; }
    void set_fps_ok_sec(double seconds = 0.5) { defaultGate_.seconds = seconds; }
    void onetime_set_fps_ok_per(int percent = 80) { onetimeGate_.share = percent / 100.0; }
    void onetime_set_fps_ok_sec(double seconds = 0.5) { onetimeGate_.seconds = seconds; }

    /// The application pauses and resumes.
    void _chudan();
    void _active();
    /// Puts the black bars on top, on a screen that has them.
    void blackObiDisplay();

    /// Shows the frame rate and the size of the display tree at that place.
    void set_debug_on(double x, double y);
    /// Deleted scenes are taken apart piece by piece; with `set_scene_change_dispose` their bitmaps are
    /// emptied.
    bool autoDelFlg = false;
    void set_scene_change_dispose(bool dispose) { disposeFlg_ = dispose; }
    bool USE_TRACE_FLG = false;

private:
    struct Place {
        std::optional<SceneClass> sceneClass;
        std::shared_ptr<IFScene> scene;
    };

    void dismiss(Place& place);
    void leaveCurrentScene();
    void returnTo(Place& parked);
    void sceneChange();
    void closeCurtain(void (SceneController::*step)());
    bool reachesCover();
    void raiseCurtain();
    void liftCurtain();

    void fpsCheck();
    void exchangeScenes();
    void beforeSceneDelete();
    void deleteIFScene(IFScene& scene);
    void targetSceneCreate();
    bool holdsForNetwork();
    void finishChange();
    void cm_loop();

    void tellScene(void (IFScene::*news)());
    bool isOffline() const;
    void connectNetworkCheck();
    void watchNetwork();
    void myTrace(std::string_view text) const;

    Main& main_;
    AdManager& ads_;
    InterAdPolicy interAdCheckCallback_;
    SceneFactories sceneArr_;
    std::shared_ptr<Loading> loading_;
    CurtainInterstitial interstitial_;
    std::shared_ptr<DisplayObject> blackBars_;
    std::shared_ptr<DisplayObject> monitor_;

    Place target_; ///< Its scene is null from the request until the curtain has closed.
    Place taiki_;
    Place taiki2_;
    std::optional<SceneClass> beforeClass_;
    std::vector<std::shared_ptr<IFScene>> leaving_; ///< They die when the curtain has closed.
    WeakRef<IFScene> shown_;
    WeakRef<IFScene> chudanScene_;
    bool is_start_ = false;
    bool firstLoadFlg_ = false;
    bool returning_ = false; ///< The target comes back from the standby stack.
    bool covered_ = false;   ///< The work behind the closed curtain is done.
    bool showInterFlg_ = false;
    bool toFailedScene_ = false; ///< The network failed during this change.
    bool disposeFlg_ = false;

    FrameRateGate::Demand defaultGate_{.share = 0.8, .seconds = 0.5};
    FrameRateGate::Demand onetimeGate_;
    std::optional<FrameRateGate> gate_;

    Subscription curtainStep_;
    Subscription networkCheck_;
};

} // namespace sorabi
