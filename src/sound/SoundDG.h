#pragma once

#include "sound/MySoundManager.h"

#include <string>
#include <string_view>

namespace sorabi {

class SoundMaster;

/// Static shortcuts to the registry, for code that is handed nothing. `regist` must come first.
class SoundDG {
public:
    SoundDG() = delete;

    /// `soundMaster` must outlive every call until `unregist`.
    static void regist(SoundMaster& soundMaster);
    static void unregist();

    static void addBGM(std::string name, std::string recording, double startTime, int loops,
                       double volume = 0.3);
    static void addSE(std::string name, std::string recording, double startTime, int loops,
                      double volume = 0.8);
    static void setLoopFade(std::string_view name, int msec = MySoundManager::defaultFadeMs);

    static void playBGM(std::string_view name);
    static void playFadeBGM(std::string_view name);
    static void stopBGM();
    static void stopFadeBGM();
    static void playSE(std::string_view name);
    static void stopSE(std::string_view name);
};

} // namespace sorabi
