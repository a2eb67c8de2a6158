/*
 * Runs one line of text against the session and answers in JSON. The first word picks a handler
 * from a table, and the handler reads its own arguments from what is left of the line. Handlers
 * that change the game read and check the whole line first, so a surplus word raises Failure while
 * the game is still as it was. Commands that only act answer with an empty object, while `tick`
 * answers with the full state. The words after `state` and after the path of `find` name the parts
 * wanted.
 */
#include "playtest/Console.h"

#include "app/SceneController.h"
#include "playtest/Inspect.h"
#include "playtest/Session.h"
#include "progress/Pro.h"
#include "runtime/TextField.h"

#include <fmt/format.h>

#include <fstream>
#include <map>

namespace sorabi::playtest {
namespace {

using nlohmann::json;

constexpr double longestAbsence = 1e9; // seconds; more would overflow the clock

/// Reads a command's last argument, so that a malformed line fails before it has any effect.
template <class Value>
Value last(Value value, const Words& words)
{
    // The caller's expression has already taken its words by now, so whatever finish() still finds
    // is surplus.
    words.finish();
    return value;
}

Point point(Words& words)
{
    // Braces evaluate from left to right, so x is read before y; the arguments of an ordinary call
    // would have no such order.
    return last(Point{words.number(), words.number()}, words);
}

json tick(Session& session, Words& words)
{
    session.tick(last(words.empty() ? 1 : words.count(), words));
    return describeState(session);
}

json down(Session& session, Words& words)
{
    session.runtime().pointerDown(point(words));
    return json::object();
}

json move(Session& session, Words& words)
{
    session.runtime().pointerMove(point(words));
    return json::object();
}

json type(Session& session, Words& words)
{
    // Takes a single word, and reads it before looking for the field, so a malformed line is
    // reported as such even when nothing has focus.
    const std::string text = last(words.word(), words);
    TextField* field = session.runtime().focusedField();
    if (!field)
        throw Failure("no text field has the keyboard");
    field->type(text);
    return json::object();
}

json open(Session& session, Words& words)
{
    const int stageNo = last(words.count(), words);
    Main& main = session.main();
    Pro& pro = main.pro();
    // Checked before the first write to the progress, so a refused number leaves it as it was.
    if (stageNo < 1 || stageNo > main.tables().getStageNum())
        throw Failure(fmt::format("there is no stage {}", stageNo));

    // A game still in its tutorial is first moved past it, with stage 1 selected and marked.
    if (pro.getTutorialFlg()) {
        pro.setStageSelectNo(1);
        pro.tutorialEnd();
        pro.changeStageStat(1, Tables::STEP_CLEAR_TAIKI);
    }
    // Comes after the tutorial's writes so that the stage asked for wins: `open 1` during the
    // tutorial leaves stage 1 at STEP_KAIHO_TAIKI, not STEP_CLEAR_TAIKI.
    pro.changeStageStat(stageNo, Tables::STEP_KAIHO_TAIKI);
    pro.setStageSelectNo(stageNo);
    pro.setRetryFlg(false);
    pro.GameStepFlg = 0;
    main.sceneController().toScene(SceneClass::GameScene);
    return json::object();
}

json away(Session& session, Words& words)
{
    const double seconds = last(words.number(), words);
    if (seconds < 0 || seconds > longestAbsence)
        throw Failure("that many seconds cannot pass");
    // Rounds to whole microseconds, so 0.25 becomes 250000. No frame is run here; the game itself
    // moves on at the next `tick`.
    session.clock().advance(
        std::chrono::round<std::chrono::microseconds>(std::chrono::duration<double>{seconds}));
    return json::object();
}

std::vector<std::string> remainingWords(Words& words)
{
    // An empty result is meaningful: describeState and describeObject take it as a request for
    // everything.
    std::vector<std::string> rest;
    while (!words.empty())
        rest.push_back(words.word());
    return rest;
}

json state(Session& session, Words& words)
{
    return describeState(session, remainingWords(words));
}

json find(Session& session, Words& words)
{
    // Read in a statement of its own, so that the path is gone from the line before remainingWords
    // empties it. A null object is passed on, and is answered with `exists` false rather than a
    // Failure.
    DisplayObject* object = resolve(session.main(), words.word());
    return describeObject(session.runtime(), object, remainingWords(words));
}

json tree(Session& session, Words& words)
{
    const std::string path = last(words.empty() ? "root" : words.word(), words);
    DisplayObject* object = resolve(session.main(), path);
    if (!object)
        throw Failure(fmt::format("there is no {}", path));
    return describeTree(*object);
}

json symbol(Session& session, Words& words)
{
    return describeSymbol(session.runtime().library(), last(words.word(), words));
}

json shot(Session& session, Words& words)
{
    const std::string file = last(words.word(), words);
    Runtime& runtime = session.runtime();
    // Drawn here so that the picture shows the state the preceding commands left.
    runtime.draw();
    std::ofstream out(file, std::ios::binary);
    // Flushed inside the test because the stream's destructor would swallow a late write error,
    // such as a full disk.
    if (!(out << runtime.graphics().encode(runtime.screen(), ImageFormat::png) << std::flush))
        throw Failure(fmt::format("cannot write {}", file));
    return json::object();
}

json standIn(Session& session, Words& words)
{
    session.world().instructStandIn(last(words.word(), words));
    return json::object();
}

json calls(Session& session)
{
    json list = json::array();
    for (const auto& call : session.world().takeCalls())
        list.push_back({{"kind", call.kind}, {"text", call.text}});
    return {{"calls", list}};
}

using Command = std::function<json(Session&, Words&)>;

/// A command without arguments.
Command question(json (*answer)(Session&))
{
    // The line is checked before the answer is made, which matters for `sounds`: asking empties
    // the list, and a malformed line must not lose it.
    return [answer](Session& session, Words& words) {
        words.finish();
        return answer(session);
    };
}

Command action(void (*act)(Session&))
{
    return [act](Session& session, Words& words) {
        words.finish();
        act(session);
        return json::object();
    };
}

} // namespace

json Console::execute(const std::string& line)
{
    // Built once, at the first call. The handlers are given the session each time and hold none,
    // so one table serves every Console.
    static const std::map<std::string, Command> commands{
        {"tick", tick},
        {"down", down},
        {"move", move},
        {"up", action([](Session& session) { session.runtime().pointerUp(); })},
        {"type", type},
        {"open", open},
        {"suspend", action([](Session& session) { session.runtime().deactivated(); })},
        {"resume", action([](Session& session) { session.runtime().activated(); })},
        {"away", away},
        {"restart", action([](Session& session) { session.restart(); })},
        {"stand-in", standIn},
        {"state", state},
        {"find", find},
        {"tree", tree},
        {"symbol", symbol},
        {"sounds", question([](Session& session) {
             return json{{"names", session.takeSounds()}};
         })},
        {"calls", question(calls)},
        {"shot", shot},
    };

    Words words(line);
    const std::string name = words.word();
    const auto command = commands.find(name);
    if (command == commands.end())
        throw Failure(fmt::format("unknown command '{}'", name));
    return command->second(session_, words);
}

std::string toLine(const json& value)
{
    // An indent of -1 keeps the text on one line. The library's default error handler would throw
    // on a malformed byte instead of replacing it.
    return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

} // namespace sorabi::playtest
