/*
 * Turns the blocks of clips and clip scripts into timelines. For a clip, each declared actor gets
 * a track in the timeline and a Role under the same index. Its keys are sorted by frame and
 * applied in that order, so that a key can build on the state that earlier ones left. Then the
 * appearances are listed, names are checked, actions are taken over from a script of the same
 * name, and targets and labels are resolved; these steps rely on what the earlier ones filled in.
 * A script block yields a bare timeline of actions and required children.
 */
#include "runtime/assets/TimelineCompiler.h"

#include "runtime/assets/AssetStore.h"
#include "runtime/assets/Casting.h"
#include "runtime/assets/Screenplay.h"

#include <fmt/format.h>
#include <numeric>

namespace sorabi {
namespace {

/// Whether an actor is on stage, and as what, while its keys are being read.
struct Role {
    // Keys find the actor by this name throughout, even after "as" has changed the name in its
    // guise.
    std::string declaredName;
    SourceLine where;
    std::vector<FrameRange> spans;
    Palette palette;
    Steps<Appearance> guise;
    Steps<bool> shown{true};

    // Frames below 1 count as off stage even if a span reaches back before the start, so asking
    // about the frame before frame 1 gives false.
    bool isOnStage(int frame) const
    {
        return frame >= 1 && shown.at(frame) &&
               std::ranges::any_of(spans, [&](FrameRange span) { return span.contains(frame); });
    }
};

/// The words that hold for a whole statement, wherever they stand in it.
struct Manner {
    Ease ease = Ease::smooth;
    int times = 1;

    // Takes a copy of the words, so that the caller's reading position stays where it was. The
    // whole statement is scanned ahead of its keys because an ease written after a move still
    // governs that move.
    explicit Manner(Words words)
    {
        std::optional<Ease> chosen;
        while (!words.done()) {
            const std::string word = words.word();
            if (word == "ease" && !(chosen = easeNamed(words.word())))
                words.fail("there is no such ease");
            else if (word == "times")
                times = words.integer();
            else if (word == "hop" || word == "spin")
                ease = Ease::linear;
        }
        // A written ease wins over the linear one that "hop" and "spin" bring, whichever stands
        // first in the statement.
        ease = chosen.value_or(ease);
    }
};

// Returns false, with nothing taken from the words, if the key is not about placement; the caller
// can then try the other readers with the same words.
bool readPlacementKey(const std::string& key, Words& words, Actor& actor, FrameRange range, Ease ease)
{
    const auto move = [&](Curve& curve, double to) { curve.moveTo(to, range, ease); };
    if (key == "at" || key == "by") {
        // "by" counts from where the curves stand on the first frame of the range, which is right
        // only because earlier keys have been applied by then. From 100,50, "by 20,-10" moves to
        // 120,40.
        const Point from = key == "by" ? Point{actor.x.at(range.first), actor.y.at(range.first)} : Point{};
        const Point to = from + words.point();
        move(actor.x, to.x);
        move(actor.y, to.y);
    } else if (key == "x" || key == "y") {
        move(key == "x" ? actor.x : actor.y, words.number());
    } else if (key == "turn" || key == "alpha") {
        move(key == "turn" ? actor.turn : actor.alpha, words.number());
    } else if (key == "scale") {
        const Point scale = words.pair();
        move(actor.scaleX, scale.x);
        move(actor.scaleY, scale.y);
    } else if (key == "tint") {
        // The colour changes at once on the first frame; only the amount moves over the range.
        actor.tint.set(range.first, words.color());
        move(actor.tintAmount, words.number());
    } else if (key == "flip" || key == "unflip") {
        actor.flipped.set(range.first, key == "flip");
    } else {
        return false;
    }
    return true;
}

// Serves for one clip. The block and the store are held by reference and must outlive it, and
// compile() needs an rvalue because it moves the finished timeline out.
class TimelineCompiler {
public:
    TimelineCompiler(const Block& block, AssetStore& store) : block_(block), store_(store) {}

    Timeline compile() &&
    {
        Screenplay play = readScreenplay(block_, store_);
        timeline_ = {.name = block_.name,
                     .frames = play.frames,
                     .labels = play.labels,
                     .sounds = play.sounds,
                     .actions = play.actions};
        readKeys(declareActors(play));
        for (std::size_t actor = 0; actor < roles_.size(); ++actor)
            listAppearances(actor);
        checkNames();
        if (const Timeline* script = store_.script(block_.name))
            adopt(*script);
        resolveActions();
        return std::move(timeline_);
    }

private:
    struct Key {
        std::size_t actor;
        FrameRange range;
        Words words;
    };

    /// Returns all keys, starting values included, in the order in which they take effect.
    std::vector<Key> declareActors(const Screenplay& play)
    {
        std::vector<Key> keys;
        for (const auto& [name, spans, words] : play.declarations) {
            Casting casting = readCasting(words, timeline_.actors.emplace_back(), store_);
            // The role is added only after this, so the number of roles is still the index of the
            // actor just created. Keys hold indices rather than pointers, since both vectors may
            // move their elements as they grow.
            keys.push_back({roles_.size(), {}, std::move(casting.rest)});
            roles_.push_back(
                {name, words.where(), spans, casting.palette, Steps<Appearance>({name, casting.symbol})});
        }
        // These follow the starting values, and the stable sort keeps that order among equals. An
        // instant key on frame 10 sorts as (10, false) and a move from 10 to 20 as (10, true), so
        // the instant one is applied first.
        for (const auto& [name, range, words] : play.keys) {
            keys.push_back({actorNamed(name, words), range, words});
            timeline_.actors[keys.back().actor].hasKeys = true;
        }
        // On one frame, what is set at once comes before what starts to move from there.
        std::ranges::stable_sort(
            keys, {}, [](const Key& key) { return std::pair(key.range.first, !key.range.isInstant()); });

        // Actors are stacked as declared, the first at the bottom, until "above" or "below"
        // changes that.
        std::vector<std::size_t> order(roles_.size());
        std::iota(order.begin(), order.end(), 0);
        timeline_.order = Steps(order);
        return keys;
    }

    std::size_t actorNamed(const std::string& name, const Words& words) const
    {
        const auto role = std::ranges::find(roles_, name, &Role::declaredName);
        if (role == roles_.end())
            words.fail(fmt::format("{} has no actor \"{}\"", block_.name, name));
        return std::size_t(role - roles_.begin());
    }

    void readKeys(std::vector<Key> keys)
    {
        for (Key& key : keys) {
            const Manner manner(key.words);
            while (!key.words.done())
                readProperty(key, manner);
        }
    }

    // Tries gestures, placement, staging and lastly the actor's acting, until one of them knows
    // the word. Each reader takes its own arguments, which leaves the next key at the front for
    // the loop in readKeys.
    void readProperty(Key& key, const Manner& manner)
    {
        auto& [index, range, words] = key;
        Actor& actor = timeline_.actors[index];
        const std::string word = words.word();
        if (word == "ease" || word == "times") {
            // Manner has already used the value, so it is only skipped here.
            words.word();
        } else if (auto gesture = Gesture::read(word, words)) {
            gesture->range = range.first == FrameRange::dawn ? wholeSpan(index) : range;
            if (gesture->range.isInstant())
                words.fail(fmt::format("\"{}\" needs a range of frames", word));
            gesture->times = manner.times;
            actor.gestures.push_back(*gesture);
            actor.hasKeys = true;
        } else if (!readPlacementKey(word, words, actor, range, manner.ease) && !readStagingKey(word, key) &&
                   !(actor.acting && actor.acting->readKey(word, words, range, manner.ease,
                                                           !roles_[index].isOnStage(range.first - 1)))) {
            words.fail(fmt::format("unknown key \"{}\"", word));
        }
    }

    /// A gesture among the starting values lasts as long as the actor, and so joins up in a loop.
    FrameRange wholeSpan(std::size_t actor) const
    {
        const FrameRange span = roles_[actor].spans.front();
        // In a clip of 40 frames, a span that starts at dawn and runs past the end becomes 1 to
        // 41: the end is cut to 40 before one is added.
        return {span.first == FrameRange::dawn ? 1 : span.first, std::min(span.last, timeline_.frames) + 1};
    }

    bool readStagingKey(const std::string& word, Key& key)
    {
        Role& role = roles_[key.actor];
        const int frame = key.range.first;
        if (word == "hide" || word == "show") {
            role.shown.set(frame, word == "show");
        } else if (word == "as") {
            // "as" changes the name and keeps the symbol, while "is" below does the reverse.
            // Either makes the guise differ, and so starts a new appearance.
            role.guise.set(frame, {key.words.word(), role.guise.at(frame).symbol});
        } else if (word == "is") {
            auto symbol = store_.symbol(key.words.word(), key.words, role.palette);
            if (symbol->rig || timeline_.actors[key.actor].acting)
                key.words.fail(
                    "\"is\" cannot make or replace a puppet: change its slots, or use a second actor");
            role.guise.set(frame, {role.guise.at(frame).name, std::move(symbol)});
        } else if (word == "above" || word == "below") {
            // Works on a copy of the order that holds on this frame, so the stacking of earlier
            // frames stays as it was.
            auto order = timeline_.order.at(frame);
            restack(order, key.actor, actorNamed(key.words.word(), key.words), word == "above");
            timeline_.order.set(frame, std::move(order));
        } else if (word == "on" || word == "near") {
            readAnchor(key, word == "near");
        } else {
            return false;
        }
        return true;
    }

    void readAnchor(Key& key, bool positionOnly)
    {
        Actor& actor = timeline_.actors[key.actor];
        const int frame = key.range.first;
        if (key.words.accept("none"))
            return actor.anchor.set(frame, Actor::none);

        const auto path = split(key.words.word(), '.');
        Anchor anchor{.actor = actorNamed(path.front(), key.words), .positionOnly = positionOnly};
        if (path.size() > 1) {
            const auto& symbol = roles_[anchor.actor].guise.at(frame).symbol;
            if (!symbol || !symbol->rig)
                key.words.fail(fmt::format("\"{}\" is not a puppet, so it has no joints", path.front()));
            anchor.joint = symbol->rig->joint(path[1], key.words);
        }
        // Follows the anchors that hold on this frame from the new holder upwards. If B hangs on
        // A, hanging A on B goes from B to A and fails; without this, placing either would need
        // the other first. The walk ends at an actor without an anchor.
        for (std::size_t holder = anchor.actor;;) {
            if (holder == key.actor)
                key.words.fail("the actor would hang on itself");
            const int next = timeline_.actors[holder].anchor.at(frame);
            if (next == Actor::none)
                break;
            holder = timeline_.actors[holder].anchors[next].actor;
        }
        actor.anchor.set(frame, int(actor.anchors.size()));
        actor.anchors.push_back(anchor);
    }

    // Goes through the frames and records where the actor enters, changes or leaves. An actor on
    // stage for frames 1 to 10 and again from 20 gets index 0 at 1, none at 11 and index 1 at 20,
    // even if its name and symbol are the same.
    void listAppearances(std::size_t index)
    {
        const Role& role = roles_[index];
        Actor& actor = timeline_.actors[index];
        const Appearance* before = nullptr;
        for (int frame = 1; frame <= timeline_.frames; ++frame) {
            const Appearance* now = role.isOnStage(frame) ? &role.guise.at(frame) : nullptr;
            if (now && (!before || *before != *now)) {
                actor.appearance.set(frame, int(actor.appearances.size()));
                actor.appearances.push_back(*now);
                if (!now->name.empty() && std::ranges::count(timeline_.childNames, now->name) == 0)
                    timeline_.childNames.push_back(now->name);
            } else if (before && !now) {
                actor.appearance.set(frame, Actor::none);
            }
            before = now;
        }
    }

    /// With "as", two actors could go by one name at once.
    void checkNames() const
    {
        // Looking at the frames where an appearance changes is enough: on the first frame that two
        // actors share a name, at least one of them has just entered or changed its name.
        for (const Role& role : roles_)
            for (const auto& [frame, appearance] : timeline_.actors[&role - roles_.data()].appearance.steps())
                for (const Role& other : roles_)
                    if (const std::string& name = role.guise.at(frame).name;
                        &other != &role && !name.empty() && role.isOnStage(frame) && other.isOnStage(frame) &&
                        other.guise.at(frame).name == name)
                        throw AssetError(role.where,
                                         fmt::format("two actors are \"{}\" on frame {}", name, frame));
    }

    [[noreturn]] void fail(const std::string& problem) const
    {
        throw AssetError(block_.where, block_.name + " " + problem);
    }

    // The clip keeps its own labels and frames, but must have every child that the script lists,
    // on whatever frame, and be long enough for its actions.
    void adopt(const Timeline& script)
    {
        if (!timeline_.actions.empty())
            fail("gets its actions from the clip scripts, and may not have its own");
        for (const std::string& child : script.childNames)
            if (std::ranges::count(timeline_.childNames, child) == 0)
                fail(fmt::format("needs a child \"{}\"", child));
        // The script's length is the last frame it names. If "stop" is among the actions there,
        // the clip must end on that very frame; otherwise it may run on. A script ending in "stop"
        // on 30 refuses a clip of 31 frames.
        const auto [first, last] = script.actions.equal_range(script.frames);
        const bool endsInStop = std::any_of(
            first, last, [](const auto& entry) { return entry.second.kind == FrameAction::Kind::stop; });
        if (endsInStop ? timeline_.frames != script.frames : timeline_.frames < script.frames)
            fail(fmt::format("needs {} {} frames", endsInStop ? "exactly" : "at least", script.frames));
        timeline_.actions = script.actions;
    }

    void resolveActions()
    {
        for (auto& [frame, action] : timeline_.actions) {
            if (action.kind != FrameAction::Kind::jump) {
                // The child must be on stage on the very frame of the action, not just somewhere
                // in the clip.
                if (!action.target.empty() && !timeline_.hasChildAt(action.target, frame))
                    fail(fmt::format("has no child for \"{}\" on frame {}", action.text(), frame));
                continue;
            }
            // An unknown label becomes frame 0, which the range check below then rejects together
            // with numbers outside the clip.
            if (!action.target.empty())
                action.frame = timeline_.frameOf(action.target).value_or(0);
            if (action.frame < 1 || action.frame > timeline_.frames)
                fail(fmt::format("has no frame for \"{}\"", action.text()));
        }
    }

    const Block& block_;
    AssetStore& store_;
    Timeline timeline_;
    std::vector<Role> roles_;
};

} // namespace

Timeline compileClip(const Block& block, AssetStore& store)
{
    return TimelineCompiler(block, store).compile();
}

Timeline compileScript(const Block& block)
{
    Timeline script{.name = block.name};
    for (Line& line : block.body()) {
        Words& first = line.front();
        if (first.accept("children")) {
            while (!first.done())
                script.childNames.push_back(first.word());
            continue;
        }
        // Takes the number off the first statement, and the loop below then reads that statement
        // from its second word. In "10 stop; clear", both actions fall on frame 10.
        const int frame = first.integer();
        script.frames = std::max(script.frames, frame);
        for (Words& words : line) {
            const auto action = FrameAction::read(words);
            if (!action)
                words.fail(fmt::format("\"{}\" is not an action", words.peek()));
            script.actions.emplace(frame, *action);
        }
    }
    return script;
}

} // namespace sorabi
