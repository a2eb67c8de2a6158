#include "play/FadeMng.h"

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

} // namespace
} // namespace sorabi
