/*
 * Puts one object in front of the sound engine it owns: the constructor fills the engine, and the
 * inline methods forward to `sm`. The current track, pauses, mutes and volumes live in the engine,
 * so calls made here and calls made on `sm` directly act on the same state. Only `muteSet` adds a
 * decision of its own, taken from the save data.
 */
#pragma once

#include "sound/MySoundManager.h"

#include <string_view>

namespace sorabi {

/// The game's sounds, played by name: "SE_…" for effects and "BGM_…" for music (see SoundTable.cpp).
/// It registers them all with its engine and passes requests on; MySoundManager documents the rules.
class SoundMaster {
public:
    SoundMaster(Runtime& runtime, Audio& audio, const AppState& app, BaseSharedObject& so);

    /// Switches music and effects off or on as the save key "soundNg" says.
    void muteSet();
    void initMasterVolume() { sm.changeMasterVol(); }

    void playBGM(std::string_view name) { sm.playBGM(name); }
    void playFadeBGM(std::string_view name, int msec = MySoundManager::defaultFadeMs)
    {
        sm.playFadeBGM(name, msec);
    }
    void stopBGM() { sm.stopBGM(); }
    void stopFadeBGM(int msec = MySoundManager::defaultFadeMs) { sm.stopFadeBGM(msec); }
    void chudanBGM(bool fromSystem = false) { sm.chudanBGM(fromSystem); }
    // Releases one origin's hold only: if both the game and the system have paused the music, it
    // stays paused until each has resumed it.
    void rePlayBGM(bool fromSystem = false) { sm.rePlayBGM(fromSystem); }
    void volOffBGM() { sm.volOffBGM(); }
    void volOnBGM() { sm.volOnBGM(); }
    void resetBGM(std::string_view name) { sm.resetBGM(name); }
    void clearBGM(std::string_view name) { sm.clearBGM(name); }
    void clearBGMAll() { sm.clearBGMAll(); }

    void playSE(std::string_view name) { sm.playSE(name); }
    void stopSE(std::string_view name) { sm.stopSE(name); }
    void stopSEAll() { sm.stopSEAll(); }
    void chudanSEAll(bool fromSystem = false) { sm.chudanSEAll(fromSystem); }
    void rePlaySEAll(bool fromSystem = false) { sm.rePlaySEAll(fromSystem); }
    void volOffSE() { sm.volOffSE(); }
    void volOnSE() { sm.volOnSE(); }
    void resetSE(std::string_view name) { sm.resetSE(name); }
    void clearSE(std::string_view name) { sm.clearSE(name); }
    void clearSEAll() { sm.clearSEAll(); }

    void changeDefaultBgmVol(std::string_view name, double vol) { sm.changeDefaultBgmVol(name, vol); }
    void changeDefaultSeVol(std::string_view name, double vol) { sm.changeDefaultSeVol(name, vol); }
    double getBgmDefaultVolPer(std::string_view name) const { return sm.getBgmDefaultVolPer(name); }
    double getSeDefaultVolPer(std::string_view name) const { return sm.getSeDefaultVolPer(name); }
    double getBgmCurrentVolPer(std::string_view name) const { return sm.getBgmCurrentVolPer(name); }
    double getSeCurrentVolPer(std::string_view name) const { return sm.getSeCurrentVolPer(name); }

    double bgmVol() const { return sm.bgmVol(); }
    double seVol() const { return sm.seVol(); }
    // Not const, because asking can change the volumes: with music at 0.4 and effects at 0.8, both
    // become 0.6 and 0.6 is returned.
    double masterVol() { return sm.masterVol(); }
    void setBgmVol(double vol) { sm.setBgmVol(vol); }
    void setSeVol(double vol) { sm.setSeVol(vol); }
    void setMasterVol(double vol) { sm.setMasterVol(vol); }

    // Public, so that SoundDG can register further sounds, for which this class has no forwarding
    // method.
    MySoundManager sm;

private:
    // Held by reference for `muteSet`, so the save object must outlive this one.
    BaseSharedObject& so_;
};

} // namespace sorabi
