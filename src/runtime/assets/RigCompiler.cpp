/*
 * Turns the text of a puppet's block into a Rig, starting from a copy of another rig when the
 * heading says "like". compileRig makes the copy and hands the body's lines, in the order written,
 * to one RigCompiler, which writes into that rig by reference. The first word of a line decides
 * whether it is a key of a cycle, a pose, a face, a piece of the costume or a run of plain
 * statements. Names are looked up as they are read, so joints, limbs, poses and cycles have to
 * stand before the lines that use them.
 */
#include "runtime/assets/AssetStore.h"
#include "runtime/assets/Rig.h"

#include <fmt/format.h>
#include <set>

namespace sorabi {
namespace {

class RigCompiler {
public:
    explicit RigCompiler(Rig& rig) : rig_(rig) {}

    // A key, pose, face or costume takes the whole line, with the statements after its semicolons,
    // while other lines are read statement by statement.
    void read(Line& line)
    {
        Words& words = line.front();
        if (words.nextIsNumber())
            return readCycleKey(line);
        // Frame lines must follow their cycle with no other kind of line between them: a number
        // after, say, a joint's line finds no cycle and fails.
        cycle_ = nullptr;
        if (words.accept("pose"))
            return readNamedPose(line, "pose", rig_.poses);
        if (words.accept("face"))
            return readNamedPose(line, "face", rig_.faces);
        if (words.accept("wear"))
            return rig_.costume.add(readPose(line, rig_.poses));
        for (Words& statement : line) {
            readStatement(statement);
            statement.expectEnd();
        }
    }

private:
    void readStatement(Words& words)
    {
        const std::string keyword = words.word();
        if (keyword == "art") {
            // New files go ahead of those already there but keep their own order: with "a"
            // inherited, "art b c" gives b, c, a. The place is taken from insert, since growing
            // the vector would leave the old iterator dangling.
            for (auto place = rig_.artFiles.begin(); !words.done(); ++place)
                place = rig_.artFiles.insert(place, words.word());
        } else if (keyword == "color") {
            const std::string name = words.word();
            rig_.setColor(name, words.word(), words);
        } else if (keyword == "joint") {
            readJoint(words);
        } else if (keyword == "part") {
            readPart(words);
        } else if (keyword == "limb") {
            readLimb(words);
        } else if (keyword == "blink") {
            const auto [layer, open] = rig_.slotValue(words.word(), words);
            rig_.blinks.push_back({layer, open, rig_.slotValue(words.word(), words).second});
        } else if (keyword == "cycle") {
            // A fresh cycle replaces an inherited one of the same name, which other rigs may
            // share. The plain pointer is kept for adding keys, since the map holds the cycle as
            // const.
            auto cycle = std::make_shared<Cycle>();
            cycle_ = cycle.get();
            rig_.cycles[define("cycle", words.word(), words)] = std::move(cycle);
            // The length has to be set before the keys are read, because their frames are checked
            // against it.
            if ((cycle_->length = words.integer()) < 2)
                words.fail("a cycle needs at least 2 frames");
        } else if (keyword == "idle") {
            if (!rig_.cycles.contains(rig_.idle = words.word()))
                words.fail(fmt::format("{} has no cycle \"{}\"", rig_.name, rig_.idle));
        } else {
            words.fail(fmt::format("a puppet has no \"{}\"", keyword));
        }
    }

    /// A name may replace an inherited one, but not one of the same puppet.
    std::string define(std::string_view kind, std::string name, const Words& words)
    {
        // Names copied from the model are not in the set, so redefining one passes the first time.
        // The kind is part of the entry, which lets a pose and a face share a name.
        if (!defined_.insert(fmt::format("{} {}", kind, name)).second)
            words.fail(fmt::format("the {} \"{}\" is defined twice", kind, name));
        return name;
    }

    template <class T>
    static std::size_t findOrAdd(std::vector<T>& all, const std::string& name)
    {
        // A name that exists keeps its index. Poses, limbs and the drawing order refer to joints
        // and layers by index, so moving an entry would make them point at the wrong one.
        const auto index = std::size_t(std::ranges::find(all, name, &T::name) - all.begin());
        if (index == all.size())
            all.push_back({name});
        return index;
    }

    void readJoint(Words& words)
    {
        const std::size_t index = findOrAdd(rig_.joints, define("joint", words.word(), words));
        Rig::Joint& joint = rig_.joints[index];
        // The joint itself is in the list by now, so the comparison also refuses a joint that is
        // its own parent. Without "of", a redefined joint keeps the parent that it inherited.
        if (words.accept("of") && *(joint.parent = rig_.joint(words.word(), words)) >= index)
            words.fail("a joint's parent must come before it");
        words.expect("at");
        joint.rest = words.point();
    }

    std::size_t readLayerName(Words& words)
    {
        // Parts and limbs are both layers and count as one kind here, so a puppet cannot define
        // one of each under the same name.
        const std::size_t index = findOrAdd(rig_.layers, define("part or limb", words.word(), words));
        // The order holds each layer once, so its size equals the index of a layer just added:
        // with five layers, the sixth gets index 5 and goes on top. A redefined layer stays where
        // it was.
        if (index == rig_.order.size())
            rig_.order.push_back(index);
        return index;
    }

    // Takes no words when it returns false, so readLimb can go on to try them as something else.
    bool readPlaceInOrder(std::size_t layer, Words& words)
    {
        const bool above = words.accept("above");
        if (!above && !words.accept("below"))
            return false;
        restack(rig_.order, layer, rig_.layer(words.word(), words), above);
        return true;
    }

    void readPart(Words& words)
    {
        const std::size_t index = readLayerName(words);
        Rig::Layer& layer = rig_.layers[index];
        words.expect("on");
        layer.joint = rig_.joint(words.word(), words);
        // The part may redefine an inherited limb, which then has to stop being one.
        layer.limb.reset();
        // The starting value goes into the costume, after the same check as a value written in a
        // pose.
        if (words.accept("="))
            rig_.costume.slots[index] = rig_.slotValue(layer.name + "=" + words.word(), words).second;
        readPlaceInOrder(index, words);
    }

    const Rig::Limb& limbAt(std::size_t layer, const Words& words) const
    {
        if (!rig_.layers[layer].limb)
            words.fail(fmt::format("\"{}\" is not a limb", rig_.layers[layer].name));
        return *rig_.layers[layer].limb;
    }

    void readLimb(Words& words)
    {
        const std::size_t index = readLayerName(words);
        // Starts from the inherited limb, so what the statement leaves out keeps the model's
        // value. The measures point into this local copy, which reaches the layer once the checks
        // have passed.
        Rig::Limb limb = rig_.layers[index].limb.value_or(Rig::Limb{});
        const std::map<std::string_view, double*> measures{{"length", &limb.length},
                                                           {"width", &limb.width},
                                                           {"bend", &limb.bend},
                                                           {"part", &limb.part},
                                                           {"curve", &limb.curve}};
        while (!words.done()) {
            if (readPlaceInOrder(index, words))
                continue;
            const std::string key = words.word();
            if (const auto measure = measures.find(key); measure != measures.end())
                *measure->second = words.number();
            else if (key == "from" || key == "to")
                (key == "from" ? limb.from : limb.to) = rig_.joint(words.word(), words);
            else if (key == "along")
                limb.along = rig_.layer(words.word(), words);
            else if (key == "color")
                limb.color = words.word();
            else if (key == "aim")
                limb.aims = true;
            else if (key == "open")
                limb.openStart = true;
            else if (key == "cut")
                limb.cutEnd = true;
            else
                words.fail(fmt::format("a limb has no \"{}\"", key));
        }
        // A limb that is followed must not have an "along" of its own. Both ends start as joint 0,
        // so a new limb with neither "to" nor "along" fails here, as its start is not before 0.
        if (limb.along ? limbAt(*limb.along, words).along.has_value() : limb.from >= limb.to)
            words.fail("a limb runs from an earlier joint to a later one, or along a limb that does");
        if (!rig_.limbColors.contains(limb.color) || !rig_.limbColors.contains("ink"))
            words.fail(fmt::format("the limb needs the colours \"{}\" and \"ink\"", limb.color));
        rig_.layers[index].limb = limb;
    }

    static std::string readLabel(Words& words)
    {
        // The colon must be attached to the name: "wave:" gives "wave", while "wave :" fails.
        std::string label = words.word();
        if (!label.ends_with(':'))
            words.fail(fmt::format("expected a colon after \"{}\"", label));
        label.pop_back();
        return label;
    }

    using Family = std::map<std::string, std::shared_ptr<const Pose>>;

    void readNamedPose(Line& line, std::string_view kind, Family& family)
    {
        const std::string name = define(kind, readLabel(line.front()), line.front());
        // The entry is replaced after the line has been read, so a pose can be like the inherited
        // one of its own name and build on it. Storing a new Pose leaves the model's untouched.
        family[name] = std::make_shared<const Pose>(readPose(line, family));
    }

    void readCycleKey(Line& line)
    {
        Words& words = line.front();
        // One line can set several frames: "1,5:" gives frames 1 and 5 the same pose.
        const auto frames = split(readLabel(words), ',');
        const Pose pose = readPose(line, rig_.poses);
        for (const std::string& text : frames) {
            const int frame = words.toInteger(text);
            // Inserting fails when the frame has a key already, so a repeated frame is refused
            // just like one beyond the cycle's length.
            if (!cycle_ || frame < 1 || frame > cycle_->length || !cycle_->keys.emplace(frame, pose).second)
                words.fail(fmt::format("frame {} is not a free frame of a cycle", frame));
        }
    }

    // Statements take effect in the order written. "like" adds to the offsets so far, whereas a
    // departure replaces them: if "wave" turns the arm by 30, "like wave; arm turn 10" ends at 10,
    // but "arm turn 10; like wave" ends at 40.
    Pose readPose(Line& line, const Family& family)
    {
        Pose pose;
        for (Words& words : line) {
            while (words.peek().find('=') != std::string_view::npos) {
                const auto [slot, value] = rig_.slotValue(words.word(), words);
                pose.slots[slot] = value;
            }
            if (words.accept("like")) {
                const auto model = family.find(words.word());
                if (model == family.end())
                    words.fail("there is nothing of that name to be like");
                pose.add(*model->second);
            } else if (!words.done()) {
                readDeparture(words, pose);
            }
            words.expectEnd();
        }
        return pose;
    }

    void readDeparture(Words& words, Pose& pose)
    {
        const std::string name = words.word();
        // The word after the name tells what the name is: a layer before "above", "below" or
        // "bend", otherwise a joint.
        if (const bool above = words.accept("above"); above || words.accept("below")) {
            pose.restacks.push_back({rig_.layer(name, words), rig_.layer(words.word(), words), above});
        } else if (words.accept("bend")) {
            const std::size_t layer = rig_.layer(name, words);
            // The script gives the bend itself, but the pose keeps the difference: for a limb with
            // bend 1, "bend -1" is stored as -2.
            pose.bends[layer] = words.number() - limbAt(layer, words).bend;
        } else {
            JointOffset& offset = pose.joints[rig_.joint(name, words)];
            if (words.nextIsNumber())
                offset.move = words.point();
            // Turn and scale may come in either order. Scale is kept as its difference from 1, so
            // "scale 1.5" is stored as 0.5 both ways.
            while (words.peek() == "turn" || words.peek() == "scale") {
                if (words.word() == "turn")
                    offset.turn = words.number();
                else
                    offset.grow = words.pair() - Point{1, 1};
            }
        }
    }

    Rig& rig_;
    // Not owned: the rig's map keeps the cycle alive.
    Cycle* cycle_ = nullptr;
    std::set<std::string> defined_;
};

} // namespace

Rig compileRig(const Block& block, AssetStore& store)
{
    Words heading = block.heading();
    const Rig* model = heading.accept("like") ? &store.rig(heading.word(), heading) : nullptr;
    heading.expectEnd();

    // Working on a copy keeps the changes made by the lines below out of the model.
    Rig rig = model ? *model : Rig{};
    rig.store = &store;
    rig.name = block.name;
    RigCompiler compiler(rig);
    for (Line& line : block.body())
        compiler.read(line);
    return rig;
}

} // namespace sorabi
