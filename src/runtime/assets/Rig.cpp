/*
 * Adds up poses and cycles, resolves the names of joints, layers and slot values, and finds the
 * art for what a slot shows. Motion is blended by weight, while looks are taken over whole. `art`
 * remembers by slot and value what `drawingFor` found, so the store's names are searched once for
 * each pair.
 */
#include "runtime/assets/Rig.h"

#include "runtime/assets/AssetStore.h"
#include "runtime/assets/Curve.h"

#include <fmt/format.h>

namespace sorabi {
namespace {

template <class T>
std::size_t indexOf(const std::vector<T>& all, const std::string& name, std::string_view kind, const Rig& rig,
                    const Words& words)
{
    const auto found = std::ranges::find(all, name, &T::name);
    if (found == all.end())
        words.fail(fmt::format("{} has no {} \"{}\"", rig.name, kind, name));
    return std::size_t(found - all.begin());
}

} // namespace

void JointOffset::add(const JointOffset& other, double weight)
{
    move = move + other.move * weight;
    turn += other.turn * weight;
    grow = grow + other.grow * weight;
}

void Pose::addMotion(const Pose& other, double weight)
{
    for (const auto& [joint, offset] : other.joints)
        joints[joint].add(offset, weight);
    for (const auto& [limb, bend] : other.bends)
        bends[limb] += bend * weight;
}

void Pose::addLooks(const Pose& other)
{
    // Looks can't be mixed, so a later pose's slot value replaces an earlier one, and its restacks
    // go behind those already there.
    for (const auto& [layer, value] : other.slots)
        slots[layer] = value;
    restacks.insert(restacks.end(), other.restacks.begin(), other.restacks.end());
}

void Cycle::addTo(Pose& pose, long ticks) const
{
    if (keys.empty())
        return;
    // Keys count frames from 1: with a length of 20, ticks 0 and 20 both give frame 1.
    const int frame = int(ticks % length) + 1;
    const auto after = keys.upper_bound(frame);
    // Before the first key, the last one of the previous round is still in force.
    const auto& [from, before] = *std::prev(after == keys.begin() ? keys.end() : after);
    const auto& [to, next] = after == keys.end() ? *keys.begin() : *after;
    // Wraps round the end: with length 20 and keys on 5 and 15, frame 18 is 3 into a span of 10. A
    // lone key gets a span of the full length, not 0, which would divide by zero.
    const int span = (to - from + length - 1) % length + 1;
    const double share = eased(Ease::smooth, double((frame - from + length) % length) / span);
    pose.addMotion(before, 1 - share);
    pose.addMotion(next, share);
    // The looks of the earlier key hold until the next key is reached.
    pose.addLooks(before);
}

std::size_t Rig::joint(const std::string& wanted, const Words& words) const
{
    return indexOf(joints, wanted, "joint", *this, words);
}

std::size_t Rig::layer(const std::string& wanted, const Words& words) const
{
    return indexOf(layers, wanted, "part or limb", *this, words);
}

std::pair<std::size_t, std::string> Rig::slotValue(const std::string& assignment, const Words& words) const
{
    const auto sides = split(assignment, '=');
    if (sides.size() != 2)
        words.fail(fmt::format("expected SLOT=VALUE, not \"{}\"", assignment));
    const std::size_t slot = layer(sides[0], words);
    // "none" and "auto" need no drawing.
    if (sides[1] != "none" && sides[1] != "auto" && !drawingFor(slot, sides[1]))
        words.fail(fmt::format("{} has no drawing for {}", name, assignment));
    return {slot, sides[1]};
}

void Rig::setColor(const std::string& color, const std::string& value, const Words& words)
{
    // Colours have to be set before `art` is first asked for, since what it keeps isn't made again
    // for a new palette.
    limbColors[color] = value == "none" ? 0 : words.toColor(value);
    palette[color] = value;
}

ArtPtr Rig::art(std::size_t slot, const std::string& value) const
{
    const auto [entry, isNew] = art_.try_emplace({slot, value});
    SlotArt& cached = entry->second;
    // A missing drawing is remembered too, as an empty entry.
    if (isNew)
        cached.drawing = drawingFor(slot, value);
    if (!cached.drawing)
        return nullptr;
    if (cached.kept)
        return cached.kept;
    if (ArtPtr held = cached.held.lock())
        return held;
    ArtPtr art = store->drawing(*cached.drawing, palette);
    if (const std::string stage = store->stageOf(*cached.drawing);
        stage.empty() || stage == store->stageOf(name)) {
        cached.kept = art;
    } else {
        // Art of another stage is held only weakly here, so that the rig doesn't outlast that
        // stage's unloading with it; once it has gone, it is asked for again.
        cached.held = art;
        store->holdUntilUnloaded(stage, art);
    }
    return art;
}

std::optional<std::string> Rig::drawingFor(std::size_t slot, const std::string& value) const
{
    // A pair of slots such as hand_l and hand_r may share their drawings.
    std::vector<std::string> slotNames{layers[slot].name};
    if (slotNames[0].ends_with("_l") || slotNames[0].ends_with("_r"))
        slotNames.push_back(slotNames[0].substr(0, slotNames[0].size() - 2));
    // For hand_l and "fist", each file is tried for hand_l_fist and then hand_fist, before the
    // next file; the bare name "fist" comes last.
    for (const std::string& file : artFiles)
        for (const std::string& slotName : slotNames)
            if (auto own = fmt::format("{}.{}_{}", file, slotName, value); store->hasDrawing(own))
                return own;
    return store->hasDrawing(value) ? std::optional{value} : std::nullopt;
}

void restack(std::vector<std::size_t>& order, std::size_t item, std::size_t other, bool above)
{
    // Otherwise the erase below would remove the very item to be found.
    if (item == other)
        return;
    std::erase(order, item);
    // Searched after the erase, which may shift positions: in 0 1 2 3, putting 0 above 2 gives 1 2
    // 0 3. `other` must be in the order.
    order.insert(std::ranges::find(order, other) + above, item);
}

} // namespace sorabi
