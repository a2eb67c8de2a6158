#include "play/FadeMng.h"

#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>

#include <map>

namespace sorabi {
namespace {

using enum FadeMode;

/// Runs a started fade to its end, and returns the tick on which each mode was first seen.
std::map<FadeMode, int> run(FadeMng& fade)
{
    std::map<FadeMode, int> firstSeen;
    for (int tick = 1; tick < 500 && !firstSeen.contains(FADE_MODE_NON); ++tick) {
        fade.fadeloop();
        firstSeen.emplace(fade.GetFadeMode(), tick);
    }
    return firstSeen;
}

TEST(FadeMng, ReachesEachMomentOnTheTickThatEndingsAreTimedBy)
{
    struct Case {
        double step, top;
        int swap, start, end;
    };
    for (const Case& c : {Case{0.05, 1.5, 30, 47, 62}, Case{0.02, 1.2, 60, 86, 122}}) {
        DisplayObject cover;
        FadeMng fade{cover};
        fade.fadeStart(c.step, c.top);
        fade.fadeStart(0.5, 1); // Ignored: one is running.
        auto ticks = run(fade);

        EXPECT_EQ(ticks[FADE_MODE_RETURN], c.swap);
        EXPECT_EQ(ticks[FADE_MODE_ANIMSTART], c.start);
        EXPECT_EQ(ticks[FADE_MODE_END], c.end);
        EXPECT_EQ(ticks[FADE_MODE_NON], c.end + 1);
        EXPECT_FALSE(cover.visible());
        EXPECT_EQ(cover.alpha(), 1);
    }
}

TEST(FadeMng, RemembersThatTheCoverRoseOnlyIfItHidMostOfTheScene)
{
    DisplayObject cover;
    FadeMng fade{cover};
    fade.fadeStart(0.05, 0.6, 0.3);
    run(fade);
    EXPECT_FALSE(fade.isFadeAlpha);

    fade.fadeStart();
    run(fade);
    EXPECT_TRUE(fade.isFadeAlpha);
}

TEST(FadeMng, ACoverThatSaysWhatHappensShowsItsWordsOnlyWhileItHidesTheScenes)
{
    RuntimeFixture scene;
    auto& cover =
        static_cast<Clip&>(scene.runtime.root().addChild(scene.runtime.library().create("hair.cover")));
    DisplayObject& words = cover.child("words");
    FadeMng fade{cover};
    scene.tick(20); // it has stood a while before the fade
    fade.fadeStart();
    for (int tick = 1; fade.GetFadeMode() != FADE_MODE_RETURN; ++tick) {
        ASSERT_LT(tick, 100);
        fade.fadeloop();
        scene.tick();
        // They do not lie over the scene that it leaves, and they are up once it hides most of it.
        if (cover.alpha() <= 0.3) {
            EXPECT_EQ(words.alpha(), 0) << "rising, tick " << tick;
        }
        if (cover.alpha() >= 0.7) {
            EXPECT_EQ(words.alpha(), 1) << "rising, tick " << tick;
        }
    }
    while (cover.alpha() >= 1) {
        fade.fadeloop();
        scene.tick();
    }
    EXPECT_EQ(words.alpha(), 0) << "gone before the scene starts to show through";

    // Once more, as an after-scene's cover rises a second time.
    while (fade.GetFadeMode() != FADE_MODE_NON)
        fade.fadeloop();
    fade.fadeStart();
    while (cover.alpha() < 0.7) {
        fade.fadeloop();
        scene.tick();
    }
    EXPECT_EQ(cover.child("words").alpha(), 1);
}

} // namespace
} // namespace sorabi
