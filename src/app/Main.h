#pragma once

#include "app/SceneClass.h"
#include "base/AppState.h"
#include "platform/Platform.h"

#include <memory>
#include <optional>

namespace sorabi {

class AdManager;
class BaseSharedObject;
class BitmapDataMaster;
class ButtonManager;
class DataIkouPop;
class Device;
class DisplayObject;
class Library;
class MainShori;
class MyClickManager;
class Pro;
class Random;
class Runtime;
class SceneController;
struct ServerAccessEvent;
struct ServiceContext;
class Services;
class SoundMaster;
class SysUtil;
class Tables;
class TextManager;

/// The application. Constructing it starts the game in the runtime, and destroying it leaves nothing behind.
/// It owns every manager; screens, popups and stages reach them through it.
class Main : public AppState {
public:
    static constexpr SceneClass titleSceneClass = SceneClass::TitleScene;

    /// The platform's parts and the runtime outlive it. The title follows a few frames later.
    Main(const Platform& platform, Runtime& runtime, Settings installation, const SceneFactories& scenes);
    ~Main();
    Main(const Main&) = delete;
    Main& operator=(const Main&) = delete;

    const Platform& platform() const { return platform_; }
    Runtime& runtime() const { return runtime_; }
    Library& library() const;
    /// Scenes, the curtain and the advertisements' layers are its children.
    DisplayObject& root() const;
    Device& device() const;
    Random& random() const;

    BaseSharedObject& so() const;
    MainShori& mainShori() const;
    AdManager& adManager() const;
    Services& services() const;
    SysUtil& sysUtil() const;
    SceneController& sceneController() const;
    MyClickManager& myClickManager() const;
    ButtonManager& buttonManager() const;
    SoundMaster& soundMaster() const;
    BitmapDataMaster& bitmapDataMaster() const;
    TextManager& textManager() const;
    Tables& tables() const;
    Pro& pro() const;
    DataIkouPop& transferDialog() const;

    void playSE(const std::string& name) const;
    void playBGM(const std::string& name) const;
    /// The old sound switch, 0 or 1. Setting it saves it.
    int soundNg() const { return soundFlg_; }
    void setSoundNg(int value);

    /// False while the curtain or an advertisement covers the game.
    bool isScreenUncovered() const;

    // For the scene controller, the lifecycle and the advertising facade.

    ServiceContext serviceContext() const;
    /// The interstitial policy. Asking uses up the progress model's skip and clear flags.
    bool interAdCheckCallback(std::optional<SceneClass> maeScene, SceneClass tugiScene);
    /// Shows the transfer dialog while a sent save awaits pickup or an imported one a restart; else closes
    /// it.
    void updateTransferDialog();
    void interAdStartCallback(bool isVideoAd, std::string_view kubun) const;
    void interAdEndCallback(bool isVideoAd, std::string_view kubun) const;
    void appStartCallback() const;
    void activateCallback() const;
    void deactivateCallback() const;
    void exitCallback() const;
    void rebootCallback() const;
    void serverTimeUpdatedCallback(const ServerAccessEvent& event) const;

private:
    struct Managers;

    void configureAds();
    void createSceneController(const SceneFactories& scenes);
    void createGameManagers();
    void applySoundSwitch();

    Platform platform_;
    Runtime& runtime_;
    int soundFlg_ = 0;
    std::unique_ptr<Managers> managers_;
};

} // namespace sorabi
