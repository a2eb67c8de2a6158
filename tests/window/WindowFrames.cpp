// Finds the frames that screenshots of the game's window show. The same game runs here on the virtual clock,
// from a new save, through the steps given; each frame is drawn at the window's size and compared with every
// screenshot. A screenshot matches the frame that it differs least from, and must differ from it in hardly a
// pixel, or in no more than the share given. Screenshots are given in the order that they were taken, so
// their frames must come in that order too: the window then played the same clips, frame by frame, as
// playtest does.
//
// usage: window_frames --size WxH --frames N [--share S] [--step LINE]... [PLAYTEST_FLAG]... SHOT.png...
// Prints a line a screenshot: its frame, how many pixels differ, and the scene on that frame.

#include "playtest/Console.h"
#include "playtest/Inspect.h"
#include "playtest/Session.h"
#include "playtest/SessionFlags.h"
#include "playtest/Walkthrough.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <stb_image.h>

#include <iostream>
#include <limits>
#include <memory>

using namespace sorabi;
using namespace sorabi::playtest;

namespace {

/// Of 255: what rounding can take away from a channel on the way to the screen and back.
constexpr int channelTolerance = 8;
/// A small piece drawn a frame late would differ in more.
constexpr double exactShare = 0.001;

struct Shot {
    std::string file;
    int width = 0, height = 0;
    std::unique_ptr<unsigned char, void (*)(void*)> rgb{nullptr, stbi_image_free};

    long bestFrame = -1;
    long bestDiffering = std::numeric_limits<long>::max();
    std::string bestScene;
};

Shot load(const std::string& file)
{
    Shot shot{.file = file};
    shot.rgb.reset(stbi_load(file.c_str(), &shot.width, &shot.height, nullptr, STBI_rgb));
    if (!shot.rgb)
        throw std::runtime_error(fmt::format("cannot read {}: {}", file, stbi_failure_reason()));
    return shot;
}

long differing(const Image& screen, const Shot& shot)
{
    const auto near = [](Argb pixel, int shift, unsigned char channel) {
        return std::abs(static_cast<int>((pixel >> shift) & 0xff) - channel) <= channelTolerance;
    };
    long count = 0;
    const unsigned char* rgb = shot.rgb.get();
    for (const Argb pixel : screen.pixels()) {
        count += !(near(pixel, 16, rgb[0]) && near(pixel, 8, rgb[1]) && near(pixel, 0, rgb[2]));
        rgb += 3;
    }
    return count;
}

std::string describeScene(Session& session)
{
    const nlohmann::json state = describeState(session, {"stage"});
    std::string text = state["scene"].is_string() ? state["scene"].get<std::string>() : "no scene";
    if (state["stage"].is_object())
        text += fmt::format(" stage {}", state["stage"]["no"].get<int>());
    if (state["changing"].get<bool>())
        text += " (changing)";
    return text;
}

int match(SessionOptions options, const std::vector<std::string>& steps, long frames, double share,
          const std::vector<std::string>& files)
{
    std::vector<Shot> shots;
    for (const std::string& file : files) {
        shots.push_back(load(file));
        if (shots.back().width != options.width || shots.back().height != options.height)
            throw std::runtime_error(fmt::format("{} is {}x{}, not {}x{}", file, shots.back().width,
                                                 shots.back().height, options.width, options.height));
    }

    Session session(std::move(options));
    Console console(session);
    Walkthrough player(console);
    for (const std::string& step : steps)
        player.execute(step);

    Runtime& runtime = session.runtime();
    const auto allExact = [&] {
        return std::ranges::all_of(shots, [](const Shot& shot) { return shot.bestDiffering == 0; });
    };
    for (long frame = 0; frame <= frames && !allExact(); ++frame) {
        if (frame > 0)
            session.tick();
        runtime.draw();
        for (Shot& shot : shots) {
            const long count = differing(runtime.screen(), shot);
            if (count < shot.bestDiffering) {
                shot.bestDiffering = count;
                shot.bestFrame = frame;
                shot.bestScene = describeScene(session);
            }
        }
    }

    int status = 0;
    const long pixels = long(shots.front().width) * shots.front().height;
    long previous = -1;
    for (const Shot& shot : shots) {
        std::cout << fmt::format("{}: frame {}, {} of {} pixels differ, {}\n", shot.file, shot.bestFrame,
                                 shot.bestDiffering, pixels, shot.bestScene);
        if (shot.bestDiffering > pixels * share) {
            std::cout << fmt::format("{} shows no frame of the first {}\n", shot.file, frames);
            status = 1;
        } else if (shot.bestFrame <= previous) {
            std::cout << fmt::format("{} shows no later frame than the screenshot before it\n", shot.file);
            status = 1;
        }
        previous = shot.bestFrame;
    }
    return status;
}

} // namespace

int main(int argc, char** argv)
{
    SessionOptions options;
    std::vector<std::string> steps;
    long frames = 0;
    double share = exactShare;
    std::vector<std::string> files;

    CLI::App program{"Finds the frames of the game that screenshots of its window show."};
    addSessionFlags(program, options);
    program.add_option("--step", steps, "A walkthrough's line, run before the first frame")
        ->allow_extra_args(false);
    program.add_option("--frames", frames, "How many frames after the steps to compare")->required();
    program.add_option("--share", share, "Of the pixels, how many may differ")->capture_default_str();
    program.add_option("shots", files, "PNG files, in the order that they were taken")->required();
    CLI11_PARSE(program, argc, argv);

    try {
        return match(std::move(options), steps, frames, share, files);
    } catch (const std::exception& error) {
        std::cerr << "window_frames: " << error.what() << '\n';
        return 2;
    }
}
