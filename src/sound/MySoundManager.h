#pragma once

#include "runtime/Signal.h"
#include "sound/MySound.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace sorabi {

class BaseSharedObject;
class Runtime;
struct AppState;

/// The sound engine: effects and music by name, one current track, pauses, mutes and the two saved volumes.
///
/// A name that is not registered is ignored everywhere, and logged the first time that it is asked to play
/// or stop, unless it is the empty name of a silent button. While the application is paused, requests to
/// play, stop or switch a volume off or on are dropped; pausing, resuming, muting and setting volumes work.
class MySoundManager {
public:
    /// The highest volume that a sound can be registered with.
    static constexpr double VOLME_250 = 2.5;
    static constexpr int defaultFadeMs = 1000;

    MySoundManager(Runtime& runtime, Audio& audio, const AppState& app, BaseSharedObject& so);
    MySoundManager(const MySoundManager&) = delete;
    MySoundManager& operator=(const MySoundManager&) = delete;

    /// The first registration of a name wins. Nothing is loaded until the sound is played.
    void addSE(MySound::Settings settings) { add(effects_, std::move(settings)); }
    void addBGM(MySound::Settings settings) { add(music_, std::move(settings)); }

    /// Makes the track current in place of the last one; asking for the current track changes nothing.
    void playBGM(std::string_view name) { playFadeBGM(name, 0); }
    void playFadeBGM(std::string_view name, int msec);
    void stopBGM();
    /// The track stays current until the fade has ended.
    void stopFadeBGM(int msec);
    /// Makes every pass of the track fade in and out.
    void setLoopFedeBGM(std::string_view name, int msec = defaultFadeMs);
    /// Empty when there is none.
    std::string_view currentBGM() const;

    /// Starts or restarts the effect. With the cache full, the effect started longest ago gives way.
    void playSE(std::string_view name);
    void stopSE(std::string_view name);
    void stopSEAll();
    /// The effects that are heard now, by name; a paused one is not.
    std::vector<std::string_view> soundingSE() const;
    int cacheSEMax() const { return cacheSEMax_; }
    void setCacheSEMax(int max) { cacheSEMax_ = max; }

    // The game and the system pause independently; a category resumes once both have let go.
    void chudanBGM(bool fromSystem = false);
    void rePlayBGM(bool fromSystem = false);
    void chudanSEAll(bool fromSystem = false);
    void rePlaySEAll(bool fromSystem = false);

    void mute(bool fromSystem = false);
    /// Makes everything audible at once, even if the other origin has muted too.
    void unMute(bool fromSystem = false);
    bool isMuted() const { return muted_.any(); }
    bool isMutedFromSystem() const { return muted_.system; }

    void volOffBGM() { switchVolume(music_, &MySound::volumeDisable); }
    void volOnBGM() { switchVolume(music_, &MySound::volumeEnable); }
    void volOffSE() { switchVolume(effects_, &MySound::volumeDisable); }
    void volOnSE() { switchVolume(effects_, &MySound::volumeEnable); }

    // Category volumes run from 0 to 1 in hundredths and are saved a second after their last change.
    double bgmVol() const { return music_.volume; }
    double seVol() const { return effects_.volume; }
    void setBgmVol(double vol) { setVolume(music_, vol); }
    void setSeVol(double vol) { setVolume(effects_, vol); }
    /// Sets both category volumes to their mean if they differ, and returns it.
    double masterVol();
    void setMasterVol(double vol);
    // These hand the category volumes to the registered sounds.
    void changeBgmVol() { applyVolume(music_); }
    void changeSeVol() { applyVolume(effects_); }
    void changeMasterVol();

    void changeDefaultBgmVol(std::string_view name, double vol)
    {
        music_.tell(name, &MySound::changeDefaultVol, vol);
    }
    void changeDefaultSeVol(std::string_view name, double vol)
    {
        effects_.tell(name, &MySound::changeDefaultVol, vol);
    }
    // Volumes as stored, not percentages; 0 for a name that is not registered.
    double getBgmDefaultVolPer(std::string_view name) const { return music_.ask(name, &MySound::defVol); }
    double getSeDefaultVolPer(std::string_view name) const { return effects_.ask(name, &MySound::defVol); }
    double getBgmCurrentVolPer(std::string_view name) const { return music_.ask(name, &MySound::currentVol); }
    double getSeCurrentVolPer(std::string_view name) const
    {
        return effects_.ask(name, &MySound::currentVol);
    }

    // The points of a sound's volume envelope, and its removal.
    void startVolBGM(std::string_view name, double volume)
    {
        music_.tell(name, &MySound::_start_vol, volume);
    }
    void endVolBGM(std::string_view name, double volume) { music_.tell(name, &MySound::_end_vol, volume); }
    void insertVolBGM(std::string_view name, int millisecond, double volume)
    {
        music_.tell(name, &MySound::_insert_vol, millisecond, volume);
    }
    void resetBGM(std::string_view name) { music_.tell(name, &MySound::_reset_vol); }
    void startVolSE(std::string_view name, double volume)
    {
        effects_.tell(name, &MySound::_start_vol, volume);
    }
    void endVolSE(std::string_view name, double volume) { effects_.tell(name, &MySound::_end_vol, volume); }
    void insertVolSE(std::string_view name, int millisecond, double volume)
    {
        effects_.tell(name, &MySound::_insert_vol, millisecond, volume);
    }
    void resetSE(std::string_view name) { effects_.tell(name, &MySound::_reset_vol); }

    // These stop and unload; the sounds stay registered.
    void clearBGM(std::string_view name);
    void clearBGMAll();
    void clearSE(std::string_view name);
    void clearSEAll();
    /// Unloads every sound that is not sounding, paused ones included. For scene changes.
    void no_play_del_all();

    /// Null for a name that is not registered.
    const MySound* findBGMByName(std::string_view name) const { return music_.find(name); }
    const MySound* findSEByName(std::string_view name) const { return effects_.find(name); }

private:
    /// A switch that the game and the system each hold on their own.
    struct Origins {
        bool game = false;
        bool system = false;

        void set(bool fromSystem, bool on) { (fromSystem ? system : game) = on; }
        bool any() const { return game || system; }
    };

    /// Music, or effects.
    struct Category {
        const char* saveKey;
        double volume = 1;
        Origins paused = {};
        std::map<std::string, std::unique_ptr<MySound>, std::less<>> sounds = {};

        MySound* find(std::string_view name) const;
        double ask(std::string_view name, double (MySound::*getter)() const) const;

        template <class... Args>
        void tell(std::string_view name, void (MySound::*operation)(Args...), Args... args)
        {
            if (MySound* sound = find(name))
                (sound->*operation)(args...);
        }
    };

    void sound_loop();
    void loadVolumes();
    /// The sound of that name; or null, with a warning the first time that the name is asked for.
    MySound* requested(const Category& category, std::string_view name, std::string_view function);
    void add(Category& category, MySound::Settings settings);
    void pause(Category& category, bool fromSystem);
    void switchVolume(Category& category, void (MySound::*change)());
    void setVolume(Category& category, double vol);
    static void applyVolume(Category& category);
    void setMuted(bool fromSystem, bool muted);
    void keepInCache(MySound& effect);
    bool isAppPaused() const;

    Audio& audio_;
    const Clock& clock_;
    const AppState& app_;
    BaseSharedObject& so_;

    Category music_{.saveKey = "bgmVol"};
    Category effects_{.saveKey = "seVol"};
    MySound* currentBGM_ = nullptr;
    std::vector<MySound*> cachedEffects_; ///< In the order in which they came in.
    std::set<std::string, std::less<>> unknownNames_;
    int cacheSEMax_ = 5;
    Origins muted_;
    const int saveDelayFrames_;
    std::optional<int> framesUntilSave_;
    Subscription frameStep_;
};

} // namespace sorabi
