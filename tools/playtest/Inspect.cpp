/*
 * Finds display objects by path and describes the game as JSON. A path's first name picks a
 * starting object, and any names after the first dot are looked up below it. The describing
 * functions put null or an empty list where there is nothing to tell, so callers can read a member
 * without first asking what is on screen. Popups are gathered by walking the whole display tree,
 * and their order in that walk decides which one counts as in front.
 */
#include "playtest/Inspect.h"

#include "app/SceneController.h"
#include "kit/PopUp.h"
#include "play/GameScene.h"
#include "play/STAGE_BASE.h"
#include "playtest/Session.h"
#include "playtest/Words.h"
#include "progress/Pro.h"
#include "runtime/TextField.h"
#include "runtime/assets/Timeline.h"
#include "sound/SoundMaster.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace sorabi::playtest {
namespace {

using nlohmann::json;

/// Places tried in each direction, when an object's centre is out of reach.
constexpr int probesAcross = 15;

/// In drawing order.
void collectPopups(DisplayObject& object, std::vector<DisplayObject*>& popups)
{
    // The transfer dialog and the advertisements' popups do not derive from PopUp.
    if (dynamic_cast<PopUp*>(&object) || object.symbol().ends_with("Pop"))
        popups.push_back(&object);
    // Children follow their parent, so the last entry of the list is the popup drawn in front.
    for (const auto& child : object.children())
        collectPopups(*child, popups);
}

// Hidden popups are included; callers that care about sight test isShown() themselves.
std::vector<DisplayObject*> popupsOf(Main& main)
{
    std::vector<DisplayObject*> popups;
    collectPopups(main.runtime().root(), popups);
    return popups;
}

GameScene* playScene(Main& main)
{
    // The cast gives null both for another kind of scene and for no scene at all.
    return dynamic_cast<GameScene*>(main.sceneController().shownScene());
}

STAGE_BASE* hostedStage(Main& main)
{
    GameScene* scene = playScene(main);
    return scene ? scene->stage() : nullptr;
}

DisplayObject* pathStart(Main& main, std::string_view name)
{
    if (name == "root")
        return &main.runtime().root();
    if (name == "scene")
        return main.sceneController().shownScene();
    if (name == "stage")
        return hostedStage(main);

    // Several owners may have a popup of one class: the one in sight is meant.
    DisplayObject* found = nullptr;
    // The first match is kept even if hidden, and a later one replaces it only if shown. With a
    // hidden, a shown and a hidden popup of one name, the second is found; with all hidden, the
    // first.
    for (DisplayObject* popup : popupsOf(main))
        if (popup->symbol() == name && (!found || popup->isShown()))
            found = popup;
    return found;
}

json textOf(const DisplayObject& object)
{
    const auto* field = dynamic_cast<const TextField*>(&object);
    // Null means the object is no text field, whereas an empty field gives an empty string.
    return field ? json(field->text()) : json();
}

/// The centre, and then ever further from it.
std::vector<Point> probesOf(const Rect& bounds, const Rect& screen)
{
    // The centre of the whole object, which may lie off screen; distances are measured from it
    // even when only the visible part is probed.
    const Point centre = bounds.centre();
    const Rect area = bounds.intersected(screen);
    std::vector<Point> probes;
    if (area.empty())
        return probes;
    if (area.contains(centre))
        probes.push_back(centre);
    // A grid of 15 by 15 cells, probed at their middles so that no probe falls on the edge: a
    // width of 150 gives offsets 5, 15 and so on to 145.
    for (int row = 0; row < probesAcross; ++row)
        for (int column = 0; column < probesAcross; ++column)
            probes.push_back({area.x + area.width * (column + 0.5) / probesAcross,
                              area.y + area.height * (row + 0.5) / probesAcross});
    // Stable, so that equally distant probes keep their order and the same layout yields the same
    // point in every run.
    std::ranges::stable_sort(probes, {},
                             [&](Point probe) { return std::hypot(probe.x - centre.x, probe.y - centre.y); });
    return probes;
}

json pressPoint(Runtime& runtime, const DisplayObject& object)
{
    // The first probe whose tap target is the object or lies within it wins, so a press on a
    // button's inner part counts for the button. Null means hidden, off screen or not reached by
    // any probe.
    if (object.isShown())
        for (const Point probe : probesOf(object.worldBounds(), runtime.visibleArea()))
            if (object.contains(runtime.tapTargetAt(probe)))
                return {probe.x, probe.y};
    return nullptr;
}

void addPopups(json& state, Main& main)
{
    // Set before the loop so that both members exist when no popup is shown.
    state["popups"] = json::array();
    state["popupOpened"] = false;
    for (DisplayObject* object : popupsOf(main)) {
        if (!object->isShown())
            continue;
        const auto* popup = dynamic_cast<PopUp*>(object);
        state["popups"].push_back(object->symbol());
        // Overwritten for each shown popup, so the front one decides: an opened popup beneath one
        // that is still opening gives false. One that is no PopUp has no `stat` to ask and counts
        // as opened once shown.
        state["popupOpened"] = !popup || popup->stat == PopUp::STAT_OPENED;
    }
}

void addPlay(json& state, Main& main)
{
    state["stage"] = state["ending"] = nullptr;
    const STAGE_BASE* stage = hostedStage(main);
    if (!stage)
        return;
    // Cannot be null here, since the stage was reached through this same scene.
    const GameScene& scene = *playScene(main);
    const int stageNo = main.pro().getStageSelectNo();
    state["stage"] = {{"no", stageNo},
                      {"tag", main.tables().getStageTag(stageNo)},
                      {"animStat", static_cast<int>(stage->step())},
                      {"ticks", stage->ticks()},
                      {"x", stage->x()},
                      {"y", stage->y()},
                      {"items", scene.items()}};
    if (const auto& outcome = scene.outcome())
        state["ending"] = {{"tag", outcome->endTag}, {"ticks", outcome->stageTicks}};
}

void addProgress(json& state, Main& main)
{
    const Pro& pro = main.pro();
    json& stickers = state["stickers"] = json::array();
    // Stickers count from 1, and the list holds the numbers of those that have reached the step,
    // not one entry for each sticker.
    for (int stickerNo = 1; stickerNo <= pro.getStickerMAX(); ++stickerNo)
        if (pro.getStickerStat(stickerNo) >= Tables::STICKER_STEP_KAIHO)
            stickers.push_back(stickerNo);
    json& stageStates = state["stageStates"] = json::array();
    // The array counts from 0 and stages from 1, so stage 5 is at index 4.
    for (int stageNo = 1; stageNo <= main.tables().maximumStageNum; ++stageNo)
        stageStates.push_back(pro.checkStageStat(stageNo));
}

} // namespace

DisplayObject* resolve(Main& main, std::string_view path)
{
    // `ItemGetPop._in.okBtn` starts at the popup `ItemGetPop` and looks up `_in.okBtn` below it.
    // Without a dot, substr takes the whole path and the start itself is the answer.
    const auto dot = path.find('.');
    DisplayObject* start = pathStart(main, path.substr(0, dot));
    return start && dot != path.npos ? start->find(path.substr(dot + 1)) : start;
}

json describeState(Session& session, const std::vector<std::string>& parts)
{
    Main& main = session.main();
    const SceneController& scenes = main.sceneController();
    const IFScene* scene = scenes.shownScene();
    json state{{"tick", session.ticks()},
               {"scene", scene ? json(scene->name()) : json()},
               {"changing", scenes.loading().isShown()},
               {"paused", main.chudanFlg}};
    // Naming either member of a pair brings both, and naming none brings all. The four members
    // above are present whatever is asked.
    const auto asked = [&](std::initializer_list<std::string_view> names) {
        return parts.empty() ||
               std::ranges::any_of(names, [&](auto name) { return std::ranges::count(parts, name); });
    };
    if (asked({"popups", "popupOpened"}))
        addPopups(state, main);
    if (asked({"stage", "ending"}))
        addPlay(state, main);
    if (asked({"stickers", "stageStates"}))
        addProgress(state, main);
    if (asked({"sounding"}))
        state["sounding"] = main.soundMaster().sm.soundingSE();
    return state;
}

json describeObject(Runtime& runtime, DisplayObject* object, const std::vector<std::string>& fields)
{
    // Answered before the field names are looked at, so asking for one field of a missing object
    // gives no Failure, and reading that field from the answer yields null.
    if (!object)
        return {{"exists", false}};

    const Clip* clip = object->asClip();
    const Rect bounds = object->worldBounds();
    json described{{"exists", true},
                   {"shown", object->isShown()},
                   {"alpha", object->alpha()},
                   {"frame", clip ? json(clip->currentFrame()) : json()},
                   {"frames", clip ? json(clip->totalFrames()) : json()},
                   {"label", clip && !clip->currentLabel().empty() ? json(clip->currentLabel()) : json()},
                   {"playing", clip && clip->isPlaying()},
                   {"text", textOf(*object)},
                   {"at", {object->x(), object->y()}},
                   {"bounds", {bounds.x, bounds.y, bounds.width, bounds.height}}};
    const auto asked = [&](std::string_view field) {
        return fields.empty() || std::ranges::count(fields, field);
    };
    // Finding where a press lands tries the art pixel by pixel, which is most of a walkthrough's time.
    if (asked("point"))
        described["point"] = pressPoint(runtime, *object);
    if (fields.empty())
        return described;
    json chosen{{"exists", true}};
    for (const std::string& field : fields) {
        // `point` is in `described` whenever it was named, so it passes this test like the others.
        if (!described.contains(field))
            throw Failure(fmt::format("an object has no '{}'", field));
        chosen[field] = described[field];
    }
    return chosen;
}

json describeTree(DisplayObject& object)
{
    json children = json::array();
    // Depth first: each child's whole subtree is described before its parent's entry is put
    // together.
    for (const auto& child : object.children())
        children.push_back(describeTree(*child));

    const Clip* clip = object.asClip();
    return {{"name", object.name()},       {"symbol", object.symbol()},
            {"visible", object.visible()}, {"frame", clip ? json(clip->currentFrame()) : json()},
            {"text", textOf(object)},      {"children", std::move(children)}};
}

json describeSymbol(Library& library, std::string_view name)
{
    const bool drawn = library.has(name);
    json answer{{"drawn", drawn}, {"frames", 0}, {"children", json::array()}, {"actions", json::object()}};
    // Holds the timeline for the rest of the function, because the plain pointer taken from it
    // below does not keep it alive.
    const auto compiled = drawn ? library.timeline(name) : nullptr;
    // A symbol that is not drawn may still have a script. With neither, the answer keeps its zero
    // frames and empty lists.
    if (const Timeline* timeline = drawn ? compiled.get() : library.script(name)) {
        answer["frames"] = timeline->frames;
        answer["children"] = timeline->childNames;
        // One frame may have several actions. The first push_back turns the new null entry into an
        // array, and later ones add to it.
        for (const auto& [frame, action] : timeline->actions)
            answer["actions"][std::to_string(frame)].push_back(action.text());
    }
    return answer;
}

} // namespace sorabi::playtest
