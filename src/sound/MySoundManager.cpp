/*
 * Keeps the registered music and effects in two categories and decides which of them may sound, at
 * what volume and for how long they stay loaded. At most one track is the current music, while
 * effects may overlap and are limited by a cache of recently played ones. A frame callback drives
 * the audio layer, the delayed saving of volumes and the fades. Many operations do nothing while
 * the app is paused, and each category also records pauses by the system and by the game
 * separately.
 */
#include "sound/MySoundManager.h"

#include "base/AppState.h"
#include "base/BaseSharedObject.h"
#include "base/Log.h"
#include "runtime/Runtime.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <ranges>

namespace sorabi {
namespace {

constexpr std::string_view volumesInitialisedKey = "masterVolIni";

/// Category volumes are whole hundredths from 0 to 1.
double toCategoryVolume(double vol)
{
    // Without the nudge 0.29, which is 28.999… hundredths in binary, would be cut to 0.28.
    constexpr double nudge = 1e-9;
    // Anything not above 0, NaN included, gives 0. 0.456 becomes 0.45, and 1.7 becomes 1.
    return vol > 0 ? std::min(std::trunc(vol * 100 + nudge) / 100, 1.0) : 0;
}

} // namespace

MySound* MySoundManager::Category::find(std::string_view name) const
{
    const auto found = sounds.find(name);
    return found == sounds.end() ? nullptr : found->second.get();
}

double MySoundManager::Category::ask(std::string_view name, double (MySound::*getter)() const) const
{
    // Calls the given getter on the named sound; an unknown name reads as 0.
    const MySound* sound = find(name);
    return sound ? (sound->*getter)() : 0;
}

MySoundManager::MySoundManager(Runtime& runtime, Audio& audio, const AppState& app, BaseSharedObject& so)
    : audio_(audio), clock_(runtime.clock()), app_(app), so_(so), saveDelayFrames_(app.fps),
      frameStep_(runtime.onFrame([this] { sound_loop(); }))
{
    loadVolumes();
}

void MySoundManager::loadVolumes()
{
    // The flag tells a first run from a player who has turned the volume down to 0. Without it, a
    // stored 0 could not be told from a missing value.
    if (so_.get(volumesInitialisedKey).toInt() == 0) {
        so_.set(volumesInitialisedKey, 1);
        so_.set(music_.saveKey, 1);
        so_.set(effects_.saveKey, 1);
        so_.flush();
    }
    for (Category* category : {&music_, &effects_})
        category->volume = toCategoryVolume(so_.get(category->saveKey).toNumber());
}

void MySoundManager::sound_loop()
{
    audio_.update();
    // Comes before the pause check, so a changed volume is still saved while the app is paused.
    if (framesUntilSave_ && --*framesUntilSave_ <= 0) {
        framesUntilSave_.reset();
        so_.flush();
    }
    if (isAppPaused())
        return;
    for (const Category* category : {&music_, &effects_}) {
        for (const auto& sound : category->sounds | std::views::values) {
            // Sounds at a steady volume are skipped. A step may finish a fade-out and run the
            // callback of stopFadeBGM(), which clears currentBGM_ but leaves the map being walked
            // alone.
            if (sound->isPlay() && (sound->isFade() || sound->isLoop()))
                sound->sound_loop();
        }
    }
}

bool MySoundManager::isAppPaused() const
{
    return app_.chudanFlg;
}

void MySoundManager::add(Category& category, MySound::Settings settings)
{
    // The first registration of a name wins; a repeated or empty name is ignored.
    if (settings.name.empty() || category.find(settings.name))
        return;
    settings.volume = std::min(settings.volume, VOLME_250);
    // The settings are copied on purpose: moving them could empty the name before the map makes
    // its key from it.
    category.sounds.emplace(settings.name, std::make_unique<MySound>(audio_, clock_, settings));
}

MySound* MySoundManager::requested(const Category& category, std::string_view name, std::string_view function)
{
    MySound* sound = category.find(name);
    // emplace() reports whether the name is new, so each unknown name is logged once, however
    // often and from whichever function it is asked for. An empty name gives null without a
    // warning.
    if (!sound && !name.empty() && unknownNames_.emplace(name).second)
        Log::logWarning("MySoundManager",
                        fmt::format("{}() @ No sound is registered as \"{}\"", function, name));
    return sound;
}

void MySoundManager::playFadeBGM(std::string_view name, int msec)
{
    MySound* track = requested(music_, name, "playBGM");
    // Asking for the track that is already current does not restart it.
    if (isAppPaused() || !track || track == currentBGM_)
        return;
    stopBGM();
    // Recorded only if the platform really started it; after a refusal there is no current music,
    // as the old track has already been stopped.
    if (track->_play(msec))
        currentBGM_ = track;
}

void MySoundManager::stopBGM()
{
    // Cleared before the stop, so a pending fade callback finds nothing left to do.
    if (!isAppPaused() && currentBGM_)
        std::exchange(currentBGM_, nullptr)->_stop();
}

void MySoundManager::stopFadeBGM(int msec)
{
    // The track stays current during the fade and is released by the callback when it stops.
    if (!isAppPaused() && currentBGM_)
        currentBGM_->_stop_fade(msec, [this] { currentBGM_ = nullptr; });
}

void MySoundManager::setLoopFedeBGM(std::string_view name, int msec)
{
    MySound* track = requested(music_, name, "setLoopFedeBGM");
    if (isAppPaused() || !track)
        return;
    // Sets four points: silence at the start, the current volume msec in, the same volume msec
    // before the end, and silence at the end. The first call also loads the recording, without
    // which soundLen() below could still be 0.
    track->_start_vol(0);
    track->_insert_vol(msec, track->currentVol());
    track->_insert_vol(track->soundLen() * volumeStepMs - msec, track->currentVol());
    track->_end_vol(0);
}

std::string_view MySoundManager::currentBGM() const
{
    // The view points into the track's own name; it is empty when no music is current.
    return currentBGM_ ? std::string_view{currentBGM_->soundName()} : std::string_view{};
}

void MySoundManager::playSE(std::string_view name)
{
    MySound* effect = requested(effects_, name, "playSE");
    if (isAppPaused() || !effect)
        return;
    effect->_play();
    keepInCache(*effect);
}

// Bounds how many played effects stay loaded. With a limit of 3 and 3 effects held, a fourth
// evicts one and takes its place.
void MySoundManager::keepInCache(MySound& effect)
{
    if (std::ranges::find(cachedEffects_, &effect) != cachedEffects_.end())
        return;
    // The test for an empty list ends the loop even for a limit of 0, in which case the new effect
    // is still kept.
    while (!cachedEffects_.empty() && std::ssize(cachedEffects_) >= cacheSEMax_) {
        // A looping effect renews its time with each pass. One that is still sounding can be
        // chosen all the same, and is then cut off.
        const auto oldest = std::ranges::min_element(cachedEffects_, {}, &MySound::lastPlayTime);
        (*oldest)->_stop();
        cachedEffects_.erase(oldest);
    }
    cachedEffects_.push_back(&effect);
}

void MySoundManager::stopSE(std::string_view name)
{
    MySound* effect = requested(effects_, name, "stopSE");
    if (isAppPaused() || !effect)
        return;
    effect->_stop();
    // The stop has unloaded the recording, so it must no longer take up a place in the cache.
    std::erase(cachedEffects_, effect);
}

void MySoundManager::stopSEAll()
{
    if (isAppPaused())
        return;
    for (const auto& effect : effects_.sounds | std::views::values)
        effect->_stop();
    cachedEffects_.clear();
}

std::vector<std::string_view> MySoundManager::soundingSE() const
{
    std::vector<std::string_view> names;
    for (const auto& [name, effect] : effects_.sounds)
        if (effect->isPlay())
            names.push_back(name);
    return names;
}

// Paused sounds keep only a position and reload on resuming, so afterwards no recording of the
// category is loaded.
void MySoundManager::pause(Category& category, bool fromSystem)
{
    category.paused.set(fromSystem, true);
    for (const auto& sound : category.sounds | std::views::values) {
        if (sound->isPlay())
            sound->_chudan();
        else if (!sound->isChudan())
            sound->_stop();
    }
}

void MySoundManager::chudanBGM(bool fromSystem)
{
    pause(music_, fromSystem);
}

void MySoundManager::rePlayBGM(bool fromSystem)
{
    music_.paused.set(fromSystem, false);
    // Both reasons must be gone: if the game paused the music and the system did too, the system's
    // return alone does not resume it.
    if (!music_.paused.any() && currentBGM_)
        currentBGM_->_rePlay();
}

void MySoundManager::chudanSEAll(bool fromSystem)
{
    pause(effects_, fromSystem);
    // Pausing has unloaded all effects, so the list would name recordings that are no longer held.
    cachedEffects_.clear();
}

void MySoundManager::rePlaySEAll(bool fromSystem)
{
    effects_.paused.set(fromSystem, false);
    if (effects_.paused.any() || isAppPaused())
        return;
    // Effects that were not paused ignore this, so only the interrupted ones go on.
    for (const auto& effect : effects_.sounds | std::views::values)
        effect->_rePlay();
}

void MySoundManager::clearBGM(std::string_view name)
{
    // Uses find(), so clearing an unknown name draws no warning.
    MySound* track = music_.find(name);
    if (!track)
        return;
    if (track == currentBGM_)
        stopBGM();
    track->soundDelete();
}

void MySoundManager::clearBGMAll()
{
    // Only recordings are dropped, not entries, so the walk over the keys stays valid and the
    // sounds can be played again.
    for (const auto& name : music_.sounds | std::views::keys)
        clearBGM(name);
}

void MySoundManager::clearSE(std::string_view name)
{
    if (MySound* effect = effects_.find(name)) {
        effect->soundDelete();
        std::erase(cachedEffects_, effect);
    }
}

void MySoundManager::clearSEAll()
{
    for (const auto& name : effects_.sounds | std::views::keys)
        clearSE(name);
}

void MySoundManager::no_play_del_all()
{
    if (isAppPaused())
        return;
    for (const Category* category : {&music_, &effects_}) {
        for (const auto& sound : category->sounds | std::views::values) {
            if (!sound->isPlay())
                sound->_stop();
        }
    }
    // Keeps the cache in step with what was unloaded above.
    std::erase_if(cachedEffects_, [](const MySound* effect) { return !effect->isPlay(); });
}

void MySoundManager::mute(bool fromSystem)
{
    setMuted(fromSystem, true);
}

void MySoundManager::unMute(bool fromSystem)
{
    setMuted(fromSystem, false);
}

void MySoundManager::setMuted(bool fromSystem, bool muted)
{
    muted_.set(fromSystem, muted);
    for (const Category* category : {&music_, &effects_}) {
        for (const auto& sound : category->sounds | std::views::values)
            sound->mute(muted);
    }
}

void MySoundManager::switchVolume(Category& category, void (MySound::*change)())
{
    if (isAppPaused())
        return;
    // std::invoke() accepts the owning pointer directly and calls the chosen method on the sound
    // behind it.
    for (const auto& sound : category.sounds | std::views::values)
        std::invoke(change, sound);
}

void MySoundManager::setVolume(Category& category, double vol)
{
    category.volume = toCategoryVolume(vol);
    so_.set(category.saveKey, category.volume);
    // Each change starts the wait afresh, so dragging a slider causes one flush after it comes to
    // rest. With 30 frames, the flush comes in the 30th frame step after the last change.
    framesUntilSave_ = saveDelayFrames_;
    applyVolume(category);
}

void MySoundManager::applyVolume(Category& category)
{
    for (const auto& sound : category.sounds | std::views::values)
        sound->changeMasterVol(category.volume);
}

double MySoundManager::masterVol()
{
    // Reading can write: two different volumes are first levelled to their mean, so 0.4 and 0.8
    // both become 0.6, and the sounds change with them.
    if (bgmVol() != seVol())
        setMasterVol((bgmVol() + seVol()) / 2);
    return bgmVol();
}

void MySoundManager::setMasterVol(double vol)
{
    setBgmVol(vol);
    setSeVol(vol);
}

void MySoundManager::changeMasterVol()
{
    changeBgmVol();
    changeSeVol();
}

} // namespace sorabi
