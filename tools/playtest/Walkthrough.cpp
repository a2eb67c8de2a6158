/*
 * Plays scripts whose lines are either steps of its own or plain console commands. A step works
 * through pointer presses and waits by ticking the game, and many steps are composed by handing
 * further lines back to execute. Sounds and calls are drained from the console by listen into two
 * lists: one restarts at every press of the walkthrough and feeds the conditions, the other
 * gathers what `sounds` and `calls` have yet to report. A step that cannot be done throws Failure,
 * to which run adds the script and line.
 */
#include "playtest/Walkthrough.h"

#include "menu/PageMC.h"
#include "playtest/Session.h"
#include "progress/Pro.h"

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

constexpr const char* selectPages = "scene.stages";
constexpr const char* resultStageButton = "ResultPop._dialogMC.resultMC._stageBtn";
// The closing buttons of the advertisements that a scene change, a long idle or a return brings.
constexpr const char* advertCloseButtons[] = {"root.Max_AdLayer.Max_VIDEO_AD.closeButton",
                                              "root.Main.InterAdMC.close_btn"};

/// Sets a variable for as long as it lives.
template <class Value>
class Setting {
public:
    Setting(Value& variable, Value value)
        : variable_(variable), before_(std::exchange(variable, std::move(value)))
    {
    }
    // A copy would put the old value back a second time, at its own end.
    Setting(const Setting&) = delete;
    Setting& operator=(const Setting&) = delete;
    // Runs on a Failure too, so an include that breaks off still restores what it changed.
    ~Setting() { variable_ = std::move(before_); }

private:
    Value& variable_;
    Value before_;
};

// The result points into `node`, which must stay alive while it is used.
const json* childNamed(const json& node, const std::string& name)
{
    if (!node.contains("children"))
        return nullptr;
    const json& children = node["children"];
    const auto found = std::find_if(children.begin(), children.end(),
                                    [&](const json& child) { return child["name"] == name; });
    return found == children.end() ? nullptr : &*found;
}

/// Follows dotted names down the tree; null where they lead nowhere.
const json* descendant(const json& node, const std::string& path)
{
    const json* at = &node;
    // For `page1.stageContainer2`, of 21 characters, the names span 0 to 5 and 6 to 21; start then
    // becomes 22 and the loop ends. A name that is not found ends it early with null.
    for (std::size_t start = 0; at && start <= path.size();) {
        const std::size_t end = std::min(path.find('.', start), path.size());
        at = childNamed(*at, path.substr(start, end - start));
        start = end + 1;
    }
    return at;
}

} // namespace

json Walkthrough::execute(const std::string& line)
{
    static const std::map<std::string, void (Walkthrough::*)(Words&)> steps{
        {"play", &Walkthrough::play},     {"tap", &Walkthrough::tap},
        {"take", &Walkthrough::take},     {"drag", &Walkthrough::drag},
        {"swipe", &Walkthrough::swipe},   {"until", &Walkthrough::until},
        {"expect", &Walkthrough::expect}, {"include", &Walkthrough::include},
        {"choose", &Walkthrough::choose}, {"leave", &Walkthrough::leave},
        {"skip", &Walkthrough::skip},
    };

    Words words(line);
    const std::string verb = words.word();
    // Answered from `unreported_` and not by the console, whose own lists earlier steps have
    // already drained.
    if (verb == "sounds" || verb == "calls") {
        words.finish();
        listen();
        return verb == "sounds" ? json{{"names", takeUnreported(unreported_.sounds)}}
                                : json{{"calls", takeUnreported(unreported_.calls)}};
    }

    // Inside an included script `open` goes through the select screen like a player, instead of
    // setting the progress directly.
    if (verb == "open" && byPointer_) {
        const int stage = words.count();
        words.finish();
        chooseStage(stage);
        return console_.execute("state");
    }
    const auto step = steps.find(verb);
    // Any other line is the console's, and its answer is given unchanged; the walkthrough's own
    // steps answer with the full state.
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

    // Lets `include` find its file beside the script that names it, and returns to the outer
    // script's folder afterwards.
    const Setting folder(folder_, script.parent_path());
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        try {
            if (!Words(line).empty())
                execute(line);
        } catch (const Failure& failure) {
            // Wrapped once for each level of include, so the message leads from the outermost
            // script down to the line that failed.
            throw Failure(fmt::format("{}:{}: {}: {}", script.string(), number, line, failure.what()));
        }
    }
}

void Walkthrough::play(Words& words)
{
    const int stage = words.count();
    words.finish();
    if (byPointer_)
        chooseStage(stage);
    else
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
    // Slots count from 1 in the order of the items: with items 4 and 9 held, item 9 is at index 1
    // and so in slot 2.
    const auto slot = std::find(items.begin(), items.end(), item) - items.begin() + 1;
    const std::string slotPath = fmt::format("scene.footerMC._itemMC{}", slot);
    execute(fmt::format("until tappable {} within 48", slotPath)); // The bar may still be rising.

    // pressSpot reads its path from a Words, and `words` still holds the place to drop the item.
    Words slotWords(slotPath);
    const Spot from = pressSpot(slotWords);
    const Spot to = dropSpot(words);
    words.finish();
    // The finger goes 50 below the target so that the item lands on it: for a target at y 300 the
    // finger ends at 350.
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
    // The condition is parsed once but asked anew at each tick.
    const Condition condition = parseCondition(words, console_, sinceAction_);
    const int patience = words.accept("within") ? words.count() : defaultPatience;
    words.finish();

    // The condition is tried before any time passes, so one that already holds costs no tick.
    // `within 48` tries it at 0 and after each of 48 ticks.
    for (int ticks = 0;; ++ticks) {
        // Comes before listen because closing an advert lets ticks pass, and the sounds of those
        // ticks should be heard before the condition is asked.
        closeAdverts();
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

void Walkthrough::include(Words& words)
{
    // A relative name is taken from the folder of the script being run.
    const std::filesystem::path script = folder_ / words.word();
    words.finish();
    const Setting byPointer(byPointer_, true);
    run(script);
}

void Walkthrough::choose(Words& words)
{
    const int stage = words.count();
    words.finish();
    chooseStage(stage);
}

void Walkthrough::leave(Words& words)
{
    words.finish();
    execute(fmt::format("until tappable {}", resultStageButton));
    execute(fmt::format("tap {}", resultStageButton));
    execute("until scene SelectScene");
    // What the select screen shows first, stamps and unlocks, takes no taps; a prompt is for the walkthrough.
    const std::string page = fmt::format("{}.page{}", selectPages, shownPage());
    // A press that reaches the page shows that nothing covers it any more.
    for (int ticks = 0; !pressReaches(page); ++ticks) {
        if (promptOpen())
            return;
        if (ticks == defaultPatience)
            throw Failure("the select screen takes no taps");
        advance(1);
        closeAdverts();
    }
}

// Closing applies from this line on, in included scripts as well, since nothing here clears the
// flag again.
void Walkthrough::skip(Words& words)
{
    if (words.word() != "adverts")
        throw Failure("only adverts can be skipped");
    words.finish();
    skippingAdverts_ = true;
}

// As a player does: pages with the arrows until the stage's frame is in sight, taps it once to pick it and
// again to start it, and waits for whatever the select screen shows first (stamps, unlocks) to be over.
void Walkthrough::chooseStage(int stageNo)
{
    execute("until scene SelectScene");
    const auto [page, frame] = stageFrame(stageNo);
    // Goes one page at a time and looks again after each: from page 1 to page 3 it taps the right
    // arrow twice.
    for (int shown = shownPage(); shown != page; shown = shownPage()) {
        const std::string arrow = page > shown ? "scene._footerMC._rightBtn" : "scene._footerMC._leftBtn";
        awaitPress(arrow);
        execute("tap " + arrow);
        // Without this wait the next shownPage could still find the old page and tap the arrow
        // once too often.
        execute(fmt::format("until not shown {}.page{}", selectPages, shown));
    }

    const std::string zone = frame + "._hanteiMC";
    // The scene is asked before each tap, so no second tap is made once the select screen has
    // gone.
    for (int taps = 0; taps < 2 && console_.execute("state scene")["scene"] == "SelectScene"; ++taps) {
        awaitPress(zone);
        execute("tap " + zone);
        if (console_.execute("state scene")["changing"] == true)
            return;
    }
    throw Failure(fmt::format("stage {} does not start: it is locked", stageNo));
}

std::pair<int, std::string> Walkthrough::stageFrame(int stageNo)
{
    // The tree is fetched once and searched here, rather than asking the console for each frame.
    // The pointers below refer into it.
    const json pages = console_.execute(fmt::format("tree {}", selectPages));
    for (int page = 1; page <= PageMC::PAGE_MAX; ++page) {
        for (int position = 1; position <= Pro::HITOWAKU_MAX; ++position) {
            const std::string frame = fmt::format("page{}.stageContainer{}", page, position);
            const json* container = descendant(pages, frame);
            const json* number = descendant(pages, frame + "._dialogMC._stageNoMC._stageNoTxt");
            // Both parts must exist, and a hidden container is passed over even if its number
            // matches.
            if (container && number && (*container)["visible"] == true &&
                (*number)["text"] == std::to_string(stageNo))
                return {page, fmt::format("{}.{}", selectPages, frame)};
        }
    }
    throw Failure(fmt::format("the select screen has no frame for stage {}", stageNo));
}

/// The page in sight, once any slide is over.
int Walkthrough::shownPage()
{
    for (int ticks = 0; ticks <= defaultPatience; ++ticks) {
        std::vector<int> shown;
        for (int page = 1; page <= PageMC::PAGE_MAX; ++page)
            if (console_.execute(fmt::format("find {}.page{} shown", selectPages, page))["shown"] == true)
                shown.push_back(page);
        // In mid-slide more than one page can be shown, so only a single one counts as settled.
        if (shown.size() == 1)
            return shown.front();
        advance(1);
    }
    throw Failure("the select screen shows no single page");
}

/// Waits until a press reaches PATH. A prompt in the way ends it, for the walkthrough to answer.
void Walkthrough::awaitPress(const std::string& path)
{
    for (int ticks = 0;; ++ticks) {
        closeAdverts();
        // Tried before looking for a prompt, so a popup that leaves PATH within reach is no
        // obstacle.
        if (pressReaches(path))
            return;
        if (const auto prompt = promptOpen())
            throw Failure(fmt::format("{} is in the way of {}", *prompt, path));
        if (ticks == defaultPatience)
            throw Failure(fmt::format("no press reaches {} after {} ticks", path, ticks));
        advance(1);
    }
}

bool Walkthrough::pressReaches(const std::string& path)
{
    // The point is null for an object that is missing, hidden, covered or off screen, and all of
    // these count as not reached.
    return !console_.execute(fmt::format("find {} point", path))["point"].is_null();
}

std::optional<std::string> Walkthrough::promptOpen()
{
    const json now = console_.execute("state popups");
    // A popup still opening or closing is no prompt yet; callers go on ticking and ask again.
    if (now["popups"].empty() || now["popupOpened"] != true)
        return std::nullopt;
    // Popups are listed in drawing order, so the last is the one in front.
    return now["popups"].back().get<std::string>();
}

void Walkthrough::closeAdverts()
{
    if (!skippingAdverts_)
        return;
    for (const char* button : advertCloseButtons) {
        // Asked afresh for each button, as closing one advert may uncover the next. An advert that
        // is absent gives null and is passed over.
        const json point = console_.execute(fmt::format("find {} point", button))["point"];
        if (point.is_null())
            continue;
        // Not a player's action of the walkthrough's own: what it listens for since its last press stays.
        listen();
        console_.execute(fmt::format("down {} {}", point[0].get<double>(), point[1].get<double>()));
        advance(1);
        console_.execute("up");
        advance(ticksAfterRelease);
    }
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
    // Coordinates are taken as given, with no check that anything there takes a press.
    if (words.atNumber())
        return {words.number(), words.number()};

    const std::string path = words.word();
    // Found without naming fields, so that `shown` and `point` come from one answer.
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

    // The middle of the bounds, with no need for the target to be shown or to take presses: bounds
    // of 100, 200, 40 and 60 give (120, 230).
    const auto [x, y, width, height] = find(words.word())["bounds"].get<std::array<double, 4>>();
    return {x + width / 2, y + height / 2};
}

void Walkthrough::press(Spot spot)
{
    // Heard before the list is emptied, so that earlier sounds still reach `unreported_` and are
    // not taken for effects of this press.
    listen();
    sinceAction_ = {};
    console_.execute(fmt::format("down {} {}", spot.x, spot.y));
    advance(1);
}

void Walkthrough::slide(Spot from, Spot to)
{
    press(from);
    // Ends exactly on the target: a slide from x 0 to 100 moves to 25, 50, 75 and 100, with a
    // frame after each so that the game sees every step.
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
    // Goes to the session directly, because the `tick` command would also describe the whole state
    // each time.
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
    // Asking the console for sounds empties its list, so each batch is added to both lists at
    // once.
    for (Echoes* echoes : {&sinceAction_, &unreported_}) {
        echoes->sounds.insert(echoes->sounds.end(), sounds.begin(), sounds.end());
        echoes->calls.insert(echoes->calls.end(), calls.begin(), calls.end());
    }
}

json Walkthrough::takeUnreported(json& list)
{
    // Leaves an empty array and not null, since listen inserts at its end and the library refuses
    // that on null.
    return std::exchange(list, json::array());
}

} // namespace sorabi::playtest
