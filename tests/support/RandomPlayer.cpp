/*
 * Plays the game as a careless person would, drawing every choice from a seeded generator. Each
 * act first gathers the areas worth pressing, then picks one kind of gesture by weight and carries
 * it out through console commands and ticks, and at last looks at the outcome, where a stuck
 * curtain or a wish to exit becomes a failure. The free functions at the end work more
 * purposefully: they clear away whatever covers the screen, or keep doing so until a given button
 * can be pressed.
 */
#include "support/RandomPlayer.h"

#include "app/SceneController.h"
#include "base/AppState.h"
#include "playtest/Inspect.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>

namespace sorabi::test {
namespace {

/// Longer than any scene change takes, however slow the machine: the clock is virtual.
constexpr long longestCurtain = 20 * Runtime::designFrameRate;

bool endsWith(std::string_view text, std::string_view end)
{
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// Goes by symbol and name alone; whether the object is shown or on screen is for the caller to
// find out. A zone without a name does not count.
bool isTarget(const DisplayObject& object)
{
    const std::string& name = object.name();
    return (object.symbol() == "zone" && !name.empty()) || endsWith(name, "Btn") || endsWith(name, "_btn") ||
           endsWith(name, "Button");
}

} // namespace

RandomPlayer::RandomPlayer(playtest::Session& session, std::uint64_t seed, Habits habits)
    : session_(session), random_(seed), habits_(habits)
{
}

void RandomPlayer::play(long frames)
{
    // The last act is played to its end, so the count may run somewhat past the frames asked for.
    for (const long end = frames_ + frames; frames_ < end;)
        act();
}

void RandomPlayer::act()
{
    using Act = void (RandomPlayer::*)();
    // Weighted by how often a player does each.
    static constexpr std::pair<int, Act> acts[] = {
        {40, &RandomPlayer::tap},  {8, &RandomPlayer::tapAnywhere}, {16, &RandomPlayer::dragItem},
        {6, &RandomPlayer::swipe}, {3, &RandomPlayer::hold},        {4, &RandomPlayer::fumble},
        {3, &RandomPlayer::pause}, {20, &RandomPlayer::wait},
    };
    static constexpr int total = [] {
        int sum = 0;
        for (const auto& [weight, act] : acts)
            sum += weight;
        return sum;
    }();

    // Gathered once per act: a gesture of several steps keeps to the areas seen at its start, even
    // if the screen changes under it.
    gatherTargets();
    // The weights add up to 100. A pick of 45 leaves 5 after the 40 of tap and falls below zero
    // with the 8 of tapAnywhere, which is then chosen.
    int pick = random_.range(1, total);
    for (const auto& [weight, chosen] : acts) {
        if ((pick -= weight) <= 0) {
            (this->*chosen)();
            break;
        }
    }
    // A habit of 0 turns drawing off, and testing it first also keeps the remainder from dividing
    // by zero.
    if (habits_.actsBetweenDrawings > 0 && ++acts_ % habits_.actsBetweenDrawings == 0)
        session_.runtime().draw();
    look();
}

void RandomPlayer::tap()
{
    down(aim());
    tick(random_.range(1, 3));
    up();
    tick(random_.range(1, 4));
}

void RandomPlayer::tapAnywhere()
{
    down(somewhere());
    tick(1);
    up();
    tick(random_.range(1, 4));
}

void RandomPlayer::dragItem()
{
    // Without an item to drag, the act turns into a swipe, so its weight is not lost.
    if (slots_.empty())
        return swipe();
    const Rect& slot =
        slots_[static_cast<std::size_t>(random_.range(0, static_cast<int>(slots_.size()) - 1))];
    slide(pointIn(slot), aim());
}

void RandomPlayer::swipe()
{
    // Either end may be a target or any point, and aim() itself strays now and then, so many
    // swipes begin or end on nothing.
    const bool fromTarget = random_.range(0, 1) == 1;
    slide(fromTarget ? aim() : somewhere(), random_.range(0, 1) == 1 ? aim() : somewhere());
}

void RandomPlayer::hold()
{
    down(aim());
    tick(random_.range(12, 120));
    up();
    tick(1);
}

/// What an impatient or clumsy finger does: taps on one spot without a frame between, a release on no
/// press, a press into a pause.
void RandomPlayer::fumble()
{
    const Point at = aim();
    switch (random_.range(0, 3)) {
    case 0:
        for (int count = random_.range(2, 4); count > 0; --count) {
            down(at);
            up();
        }
        break;
    case 1:
        up();
        break;
    case 2:
        down(at);
        // The finger is still down when the game is suspended, and it is lifted after the game has
        // resumed.
        console_.execute("suspend");
        tick(random_.range(0, 6));
        console_.execute("resume");
        up();
        break;
    // A double tap: the second press follows the first release with no frame between them.
    default:
        down(at);
        tick(1);
        up();
        down(at);
        tick(1);
        up();
    }
    tick(random_.range(0, 3));
}

void RandomPlayer::pause()
{
    console_.execute("suspend");
    tick(random_.range(0, 24));
    // Kinds 0 and 3 are a plain pause, and so is kind 2 for a player who does not leave for long.
    // Kind 1 stays away up to 600 seconds; kind 2 begins at the reboot limit, turned from minutes
    // into seconds, and goes up to three days.
    const int kind = random_.range(0, 3);
    if (kind == 1)
        console_.execute(fmt::format("away {}", random_.range(1, 600)));
    else if (kind == 2 && habits_.leavesForLong)
        console_.execute(fmt::format("away {}", random_.range(AppState::rebootMinutes * 60, 3 * 86'400)));
    console_.execute("resume");
    tick(1);
}

void RandomPlayer::wait()
{
    // One wait in four is a long one.
    tick(random_.range(0, 3) == 0 ? random_.range(24, 240) : random_.range(1, 24));
}

/// The shown zones and buttons, and the item bar's slots, that lie on screen.
void RandomPlayer::gatherTargets()
{
    targets_.clear();
    slots_.clear();
    const Rect screen = session_.runtime().visibleArea();
    // A lambda cannot name itself, so it is handed itself as an argument in order to recurse.
    const auto gather = [&](auto& self, DisplayObject& object) -> void {
        // Hiding an object hides all that is in it, so the whole branch is passed over.
        if (!object.visible())
            return;
        const bool slot = object.name().starts_with("_itemMC");
        if (slot || isTarget(object)) {
            // Cut down to the visible part, so that a point drawn from the area lies on screen.
            const Rect area = object.worldBounds().intersected(screen);
            if (!area.empty())
                (slot ? slots_ : targets_).push_back(area);
        }
        for (const auto& child : object.children())
            self(self, *child);
    };
    gather(gather, session_.runtime().root());
}

Point RandomPlayer::somewhere()
{
    return pointIn(session_.runtime().visibleArea());
}

Point RandomPlayer::pointIn(const Rect& area)
{
    return {random_.rangeNumber(area.x, area.x + area.width),
            random_.rangeNumber(area.y, area.y + area.height)};
}

/// Mostly something meant to be pressed; now and then anywhere at all.
Point RandomPlayer::aim()
{
    // One aim in six goes astray, and all of them do while there is nothing to press.
    if (targets_.empty() || random_.range(0, 5) == 0)
        return somewhere();
    const auto index = static_cast<std::size_t>(random_.range(0, static_cast<int>(targets_.size()) - 1));
    return pointIn(targets_[index]);
}

void RandomPlayer::down(Point at)
{
    console_.execute(fmt::format("down {} {}", at.x, at.y));
}

void RandomPlayer::slide(Point from, Point to)
{
    down(from);
    tick(1);
    const int steps = random_.range(1, 8);
    for (int step = 1; step <= steps; ++step) {
        // With 4 steps the parts are 0.25, 0.5, 0.75 and 1, so the last move lands exactly on the
        // end point before the release.
        const double part = static_cast<double>(step) / steps;
        console_.execute(
            fmt::format("move {} {}", std::lerp(from.x, to.x, part), std::lerp(from.y, to.y, part)));
        tick(random_.range(0, 2));
    }
    tick(1);
    up();
    tick(random_.range(1, 3));
}

void RandomPlayer::up()
{
    console_.execute("up");
}

void RandomPlayer::tick(int frames)
{
    // The player's gestures all pass their frames through here; frames_ is what play() and the
    // curtain's limit are measured by.
    session_.tick(frames);
    frames_ += frames;
}

/// Notes what is in sight, lets go of what the game has sounded and sent, and fails a curtain that stays.
void RandomPlayer::look()
{
    Main& main = session_.main();
    const IFScene* scene = main.sceneController().shownScene();
    if (scene)
        seen_.insert(std::string{scene->name()});
    const nlohmann::json state = playtest::describeState(session_);
    for (const auto& popup : state["popups"])
        seen_.insert(popup.get<std::string>());
    session_.takeSounds();
    session_.world().takeCalls();

    // A start of -1 means that no curtain is down. The curtain is looked at between acts, so one
    // that lifts and falls again within a single act counts as having stayed.
    if (!main.sceneController().loading().isShown())
        curtainSince_ = -1;
    else if (curtainSince_ < 0)
        curtainSince_ = frames_;
    else if (frames_ - curtainSince_ > longestCurtain)
        throw playtest::Failure(fmt::format("the curtain has stayed for {} frames", frames_ - curtainSince_));
    // Any status fails the run, even 0, for nothing a player does here should end the game.
    if (const auto status = session_.runtime().exitStatus())
        throw playtest::Failure(fmt::format("the game asked to exit with status {}", *status));
}

// Presses one button that may clear the way and tells whether there was one. It walks the shown
// objects, building the dotted path that the console understands, and prefers buttons that close
// something over those that merely answer. The turn goes round the candidates: with three of them,
// turn 5 presses the last. A caller that raises it each time therefore does not stay with a button
// that has no effect.
bool dismissOne(playtest::Session& session, playtest::Walkthrough& player, int turn)
{
    static const std::set<std::string> dismissals{"closeBtn",  "_closeBtn",     "okBtn",
                                                  "close_btn", "stoppedButton", "cancelButton"};
    // Failing those, any answer to a popup's question, such as its OK.
    std::vector<std::string> closing;
    std::vector<std::string> answering;
    const auto gather = [&](auto& self, const DisplayObject& object, const std::string& path,
                            bool inPopup) -> void {
        if (!object.visible())
            return;
        const std::string& name = object.name();
        // The closing names count anywhere on screen, while an ordinary button counts as an answer
        // just inside a popup.
        std::vector<std::string>* list = dismissals.contains(name)                               ? &closing
                                         : inPopup && (isTarget(object) || endsWith(name, "OK")) ? &answering
                                                                                                 : nullptr;
        // A button may be shown and yet have no point to press, for which the console gives null;
        // it is left out.
        if (list && !player.execute("find " + path)["point"].is_null())
            list->push_back(path);
        for (const auto& child : object.children())
            if (!child->name().empty())
                self(self, *child, path + "." + child->name(), inPopup || endsWith(child->name(), "Pop"));
    };
    gather(gather, session.runtime().root(), "root", false);
    const std::vector<std::string>& pressable = closing.empty() ? answering : closing;
    if (pressable.empty())
        return false;
    player.execute("tap " + pressable[static_cast<std::size_t>(turn) % pressable.size()]);
    return true;
}

bool pressThrough(playtest::Session& session, playtest::Walkthrough& player, const std::string& path,
                  int tries)
{
    // Each turn does one thing: presses the wanted button and is done, dismisses something in its
    // way, or, with nothing to dismiss, lets a frame pass. False means that the turns ran out
    // before the button could be pressed.
    for (int turn = 0; turn < tries; ++turn) {
        if (!player.execute("find " + path)["point"].is_null()) {
            player.execute("tap " + path);
            return true;
        }
        if (!dismissOne(session, player, turn))
            session.tick(1);
    }
    return false;
}

std::uint64_t seedOr(std::uint64_t seed)
{
    const char* chosen = std::getenv("SORABI_SEED");
    // Text that is no number reads as seed 0.
    return chosen ? std::strtoull(chosen, nullptr, 10) : seed;
}

} // namespace sorabi::test
