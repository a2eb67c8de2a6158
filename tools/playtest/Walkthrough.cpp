#include "playtest/Walkthrough.h"

#include "playtest/Session.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <utility>

namespace sorabi::playtest {
namespace {

using nlohmann::json;

constexpr int defaultPatience = 60 * 24; // ticks
constexpr int slideTicks = 4;
// One tick for the owner to act on the release, and one so that the next press clears a button's
// double-tap guard.
constexpr int ticksAfterRelease = 2;
// A dragged item rides above the finger, and is dropped where it is drawn.
constexpr double itemLift = 50;

} // namespace

json Walkthrough::execute(const std::string& line)
{
    static const std::map<std::string, void (Walkthrough::*)(Words&)> steps{
        {"play", &Walkthrough::play},     {"tap", &Walkthrough::tap},     {"take", &Walkthrough::take},
        {"drag", &Walkthrough::drag},     {"swipe", &Walkthrough::swipe}, {"until", &Walkthrough::until},
        {"expect", &Walkthrough::expect},
    };

    Words words(line);
    const std::string verb = words.word();
    if (verb == "sounds" || verb == "calls") {
        words.finish();
        listen();
        return verb == "sounds" ? json{{"names", takeUnreported(unreported_.sounds)}}
                                : json{{"calls", takeUnreported(unreported_.calls)}};
    }

    const auto step = steps.find(verb);
    if (step == steps.end())
        return console_.execute(line);
    (this->*step->second)(words);
    return console_.execute("state");
}

void Walkthrough::run(const std::filesystem::path& script)
{
    std::ifstream in(script);
    if (!in)
        throw Failure(fmt::format("cannot read {}", script.string()));

    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        try {
            if (!Words(line).empty())
                execute(line);
        } catch (const Failure& failure) {
            throw Failure(fmt::format("{}:{}: {}: {}", script.string(), number, line, failure.what()));
        }
    }
}

void Walkthrough::play(Words& words)
{
    const int stage = words.count();
    words.finish();
    console_.execute(fmt::format("open {}", stage));
    execute("until scene GameScene");
    execute("until step play");
}

void Walkthrough::tap(Words& words)
{
    const Spot spot = pressSpot(words);
    words.finish();
    press(spot);
    release();
}

void Walkthrough::take(Words& words)
{
    const int item = words.count();
    words.finish();
    execute("until popup ItemGetPop");
    execute(fmt::format("expect item {}", item));
    execute("tap ItemGetPop._in.okBtn");
    execute("until not shown ItemGetPop within 48");
}

void Walkthrough::drag(Words& words)
{
    const int item = words.count();
    execute(fmt::format("expect item {}", item));
    const json items = console_.execute("state")["stage"]["items"];
    const auto slot = std::find(items.begin(), items.end(), item) - items.begin() + 1;
    const std::string slotPath = fmt::format("scene.footerMC._itemMC{}", slot);
    execute(fmt::format("until tappable {} within 48", slotPath)); // The bar may still be rising.

    Words slotWords(slotPath);
    const Spot from = pressSpot(slotWords);
    const Spot to = dropSpot(words);
    words.finish();
    slide(from, {to.x, to.y + itemLift});
}

void Walkthrough::swipe(Words& words)
{
    const Spot from = pressSpot(words);
    const Spot to = dropSpot(words);
    words.finish();
    slide(from, to);
}

void Walkthrough::until(Words& words)
{
    const Condition condition = parseCondition(words, console_, sinceAction_);
    const int patience = words.accept("within") ? words.count() : defaultPatience;
    words.finish();

    for (int ticks = 0;; ++ticks) {
        listen();
        const Verdict verdict = condition();
        if (verdict.holds)
            return;
        if (ticks == patience)
            throw Failure(fmt::format("not so after {} ticks; saw {}", ticks, toLine(verdict.seen)));
        advance(1);
    }
}

void Walkthrough::expect(Words& words)
{
    const Condition condition = parseCondition(words, console_, sinceAction_);
    words.finish();
    listen();
    if (const Verdict verdict = condition(); !verdict.holds)
        throw Failure(fmt::format("not so; saw {}", toLine(verdict.seen)));
}

json Walkthrough::find(const std::string& path)
{
    json found = console_.execute("find " + path);
    if (found["exists"] != true)
        throw Failure(fmt::format("there is no {}", path));
    return found;
}

Walkthrough::Spot Walkthrough::pressSpot(Words& words)
{
    if (words.atNumber())
        return {words.number(), words.number()};

    const std::string path = words.word();
    const json found = find(path);
    if (found["shown"] != true)
        throw Failure(fmt::format("{} is hidden", path));
    if (found["point"].is_null())
        throw Failure(fmt::format("no press reaches {}: it is covered, off screen or takes no taps", path));
    return {found["point"][0], found["point"][1]};
}

Walkthrough::Spot Walkthrough::dropSpot(Words& words)
{
    if (words.atNumber())
        return {words.number(), words.number()};

    const auto [x, y, width, height] = find(words.word())["bounds"].get<std::array<double, 4>>();
    return {x + width / 2, y + height / 2};
}

void Walkthrough::press(Spot spot)
{
    listen();
    sinceAction_ = {};
    console_.execute(fmt::format("down {} {}", spot.x, spot.y));
    advance(1);
}

void Walkthrough::slide(Spot from, Spot to)
{
    press(from);
    for (int tick = 1; tick <= slideTicks; ++tick) {
        const double part = static_cast<double>(tick) / slideTicks;
        console_.execute(
            fmt::format("move {} {}", std::lerp(from.x, to.x, part), std::lerp(from.y, to.y, part)));
        advance(1);
    }
    advance(1); // What follows the pointer is a frame behind it.
    release();
}

void Walkthrough::advance(int ticks)
{
    console_.session().tick(ticks);
}

void Walkthrough::release()
{
    console_.execute("up");
    advance(ticksAfterRelease);
}

void Walkthrough::listen()
{
    const json sounds = console_.execute("sounds")["names"];
    const json calls = console_.execute("calls")["calls"];
    for (Echoes* echoes : {&sinceAction_, &unreported_}) {
        echoes->sounds.insert(echoes->sounds.end(), sounds.begin(), sounds.end());
        echoes->calls.insert(echoes->calls.end(), calls.begin(), calls.end());
    }
}

json Walkthrough::takeUnreported(json& list)
{
    return std::exchange(list, json::array());
}

} // namespace sorabi::playtest
