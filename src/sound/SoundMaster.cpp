/*
 * Fills the sound engine from the two sound tables and turns a saved flag into volume switches.
 */
#include "sound/SoundMaster.h"

#include "base/BaseSharedObject.h"
#include "sound/SoundTable.h"

namespace sorabi {
namespace {

constexpr int cachedEffects = 20;

MySound::Settings settingsOf(const SoundEntry& entry)
{
    return {.name = std::string{entry.name},
            .recording = std::string{entry.recording()},
            .startTime = entry.offsetMs,
            .loops = entry.passes,
            .volume = entry.factor};
}

} // namespace

SoundMaster::SoundMaster(Runtime& runtime, Audio& audio, const AppState& app, BaseSharedObject& so)
    : sm(runtime, audio, app, so), so_(so)
{
    for (const SoundEntry& entry : effectTable())
        sm.addSE(settingsOf(entry));
    for (const SoundEntry& entry : musicTable())
        sm.addBGM(settingsOf(entry));
    // Replaces the engine's default limit of 5.
    sm.setCacheSEMax(cachedEffects);
}

void SoundMaster::muteSet()
{
    // Only the value 1 silences; any other switches both categories on. The engine drops either
    // request while the application is paused.
    if (so_.get("soundNg").toInt() == 1) {
        volOffBGM();
        volOffSE();
    } else {
        volOnBGM();
        volOnSE();
    }
}

} // namespace sorabi
