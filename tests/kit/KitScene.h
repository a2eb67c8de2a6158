/*
 * Sets up a scene in which pointer input runs through the real click and button managers with
 * silent sound. Handlers made by note and the names of played sounds go into one list, so a test
 * can check their order against each other. The pointer helpers each end with a tick, since
 * handlers are not called within the pointer call itself.
 */
#pragma once

#include "base/AppState.h"
#include "base/BaseSharedObject.h"
#include "host/SilentAudio.h"
#include "kit/ButtonManager.h"
#include "sound/SoundMaster.h"
#include "support/AssetScene.h"

#include <gmock/gmock.h>

namespace sorabi {

/// The kit's managers over a few plain clips, with a record of what they call and play.
struct KitScene : AssetScene, testing::Test {
    KitScene()
        : AssetScene(R"(
clip pad 2
  put box 100,100 fill #888
  corner = zone 20,20 at 40,40
clip nest 9
  inner = nest.inner
clip nest.inner 9
  leaf = nest.leaf
clip nest.leaf 9
clip EffectMC 40
  put t.ring
)")
    {
        // The pad has two frames. Stopped on the first, it changes frame only when something makes
        // it.
        pad.stop();
        pad.setPosition(centre);
    }

    MyClickManager::Handler note(std::string word)
    {
        return [this, word](const PointerEvent&) { heard.push_back(word); };
    }
    std::vector<std::string> takeHeard() { return std::exchange(heard, {}); }

    void press(Point at)
    {
        runtime.pointerDown(at);
        tick();
    }
    void slide(Point to)
    {
        runtime.pointerMove(to);
        tick();
    }
    void release()
    {
        runtime.pointerUp();
        tick();
    }

    static constexpr Point centre{200, 200};
    static constexpr Point outside{500, 500};

    std::vector<std::string> heard;
    AppState app;
    BaseSharedObject store;
    // The callback writes to heard, which is declared earlier and therefore outlives the audio.
    SilentAudio audio{SORABI_SOUND_DIR, clock, [this](const std::string& name) { heard.push_back(name); }};
    SoundMaster sounds{runtime, audio, app, store};
    MyClickManager clicks{runtime};
    ButtonManager buttons{clock, clicks, sounds};
    Clip& pad = place("pad");
};

} // namespace sorabi
