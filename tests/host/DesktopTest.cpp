/*
 * Checks the frame timing of the desktop host with made-up times, so nothing waits, and the
 * reading of its options from flags and a settings file.
 */
#include "host/FramePacer.h"
#include "host/GameOptions.h"
#include "host/TemporaryFolder.h"

#include <CLI/CLI.hpp>
#include <gtest/gtest.h>

#include <fstream>

namespace sorabi {
namespace {

using namespace std::chrono_literals;
using enum FramePacer::Frame;

TEST(FramePacer, LateWakeUpsDoNotAddUp)
{
    FramePacer pacer(24, 0s);
    // Each frame is taken 3 ms late, yet the next due time must not move with it. A 24th of a
    // second is no whole number of nanoseconds, so adding up rounded steps would miss the exact
    // hour after 86400 frames.
    for (int frame = 0; frame < 24 * 3600; ++frame)
        ASSERT_EQ(pacer.take(pacer.nextFrame() + 3ms), tickAndDraw);
    EXPECT_EQ(pacer.nextFrame(), 1h);
}

TEST(FramePacer, ASlowFrameCostsOnePictureAndAStallIsNotMadeUpFor)
{
    FramePacer pacer(24, 0s);
    // Frames fall due at 0 and 41.7 ms, so both are taken nearly 30 ms late. The first gives up
    // its picture; the second draws, so lateness doesn't freeze the screen.
    EXPECT_EQ(pacer.take(30ms), tickOnly);
    EXPECT_EQ(pacer.take(70ms), tickAndDraw);

    // After the stall the schedule restarts from 10 s: one frame runs, and 41 ms later the next is
    // not due yet.
    EXPECT_EQ(pacer.take(10s), tickAndDraw);
    EXPECT_EQ(pacer.take(10s + 41ms), notDue);
}

struct Options : testing::Test {
    // The parser lives only for this call; the results stay in options. Mistakes leave as CLI
    // exceptions.
    void parse(const std::string& settings, const std::string& flags)
    {
        const auto file = folder.path() / "settings.ini";
        std::ofstream(file) << settings;
        CLI::App program;
        addGameOptions(program, options, file);
        program.parse(flags);
    }

    TemporaryFolder folder;
    GameOptions options;
};

TEST_F(Options, AFlagWinsOverTheSettingsFile)
{
    parse("api-host=file.example\nweb-host=web.example:8443\ndata-dir=/saves", "--api-host flag.example");
    EXPECT_EQ(options.settings.domain, "flag.example");
    EXPECT_EQ(options.settings.webHost, "web.example:8443");
    EXPECT_EQ(options.dataDir, "/saves");
}

TEST_F(Options, MistakesAreRefused)
{
    // A host is given without a scheme. A misspelt key in the file is an error rather than
    // ignored, and so is a settings file that was named but doesn't exist.
    EXPECT_THROW(parse("", "--api-host https://example.com"), CLI::ValidationError);
    EXPECT_THROW(parse("api-hots=example.com", ""), CLI::ConfigError);
    EXPECT_THROW(parse("", "--settings /no/such/file"), CLI::FileError);
}

} // namespace
} // namespace sorabi
