/*
 * Forwards static sound calls to the one SoundMaster held in a file-level pointer. Registrations
 * and loop fades go straight to its engine `sm`, while play and stop requests use SoundMaster's
 * own methods, which supply the default fade length. Each of these calls fetches the pointer
 * through `master()`, so one made before `regist` or after `unregist` throws std::logic_error.
 */
#include "sound/SoundDG.h"

#include "sound/SoundMaster.h"

#include <stdexcept>

namespace sorabi {
namespace {

SoundMaster* registered = nullptr;

SoundMaster& master()
{
    if (!registered)
        throw std::logic_error("SoundDG is used before regist");
    return *registered;
}

} // namespace

void SoundDG::regist(SoundMaster& soundMaster)
{
    // Only the address is kept, and a later call replaces the earlier one.
    registered = &soundMaster;
}

void SoundDG::unregist()
{
    registered = nullptr;
}

void SoundDG::addBGM(std::string name, std::string recording, double startTime, int loops, double volume)
{
    master().sm.addBGM({std::move(name), std::move(recording), startTime, loops, volume});
}

void SoundDG::addSE(std::string name, std::string recording, double startTime, int loops, double volume)
{
    master().sm.addSE({std::move(name), std::move(recording), startTime, loops, volume});
}

void SoundDG::setLoopFade(std::string_view name, int msec)
{
    master().sm.setLoopFedeBGM(name, msec);
}

void SoundDG::playBGM(std::string_view name)
{
    master().playBGM(name);
}

void SoundDG::playFadeBGM(std::string_view name)
{
    master().playFadeBGM(name);
}

void SoundDG::stopBGM()
{
    master().stopBGM();
}

void SoundDG::stopFadeBGM()
{
    master().stopFadeBGM();
}

void SoundDG::playSE(std::string_view name)
{
    master().playSE(name);
}

void SoundDG::stopSE(std::string_view name)
{
    master().stopSE(name);
}

} // namespace sorabi
