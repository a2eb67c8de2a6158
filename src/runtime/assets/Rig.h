#pragma once

#include "platform/Graphics.h"
#include "runtime/assets/SvgFile.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sorabi {

class AssetStore;
class Words;
struct Block;

/// How far a joint is from rest. Offsets add up, so the scale is kept as its difference from 1.
struct JointOffset {
    Point move;
    double turn = 0;
    Point grow;

    void add(const JointOffset& other, double weight = 1);
};

/// A departure from a rig's rest: what poses, faces, costumes and the keys of cycles all are.
struct Pose {
    struct Restack {
        std::size_t layer;
        std::size_t other;
        bool above;
    };

    /// By joint.
    std::map<std::size_t, JointOffset> joints;
    /// By layer: how far a limb's bend is from its own.
    std::map<std::size_t, double> bends;
    /// By layer.
    std::map<std::size_t, std::string> slots;
    std::vector<Restack> restacks;

    /// Adds a share of the other's offsets and bends.
    void addMotion(const Pose& other, double weight = 1);
    /// Takes on the other's slot values and drawing order.
    void addLooks(const Pose& other);
    void add(const Pose& other)
    {
        addMotion(other);
        addLooks(other);
    }
};

struct Cycle {
    int length = 1;
    /// By frame.
    std::map<int, Pose> keys;

    /// Adds where the cycle is, `ticks` after its start.
    void addTo(Pose& pose, long ticks) const;
};

/// A puppet's skeleton, parts and repertoire.
struct Rig {
    struct Joint {
        std::string name;
        /// Always an earlier joint.
        std::optional<std::size_t> parent;
        Point rest;
    };
    struct Limb {
        std::size_t from = 0;
        std::size_t to = 0;
        /// The limb, a layer, whose curve this one follows.
        std::optional<std::size_t> along;
        double length = 0;
        double width = 0;
        double bend = 1;
        double part = 1;
        /// How far it still bows when stretched, as a share of the distance that it spans.
        double curve = 0;
        std::string color;
        bool aims = false;
        bool openStart = false;
        bool cutEnd = false;
    };
    /// A limb, or a slot on a joint.
    struct Layer {
        std::string name;
        std::size_t joint = 0;
        std::optional<Limb> limb;
    };
    struct Blink {
        std::size_t layer;
        std::string open;
        std::string shut;
    };

    AssetStore* store = nullptr;
    std::string name;
    /// The SVG files to look for slot values in, in order.
    std::vector<std::string> artFiles;
    Palette palette;
    std::map<std::string, Argb> limbColors;
    std::vector<Joint> joints;
    std::vector<Layer> layers;
    /// The layers, bottom first.
    std::vector<std::size_t> order;
    Pose costume;
    /// Shared with the puppets that are like this one, which replace what they redefine: most of the cast
    /// is like one figure, whose repertoire would otherwise be copied into each.
    std::map<std::string, std::shared_ptr<const Pose>> poses;
    std::map<std::string, std::shared_ptr<const Pose>> faces;
    std::map<std::string, std::shared_ptr<const Cycle>> cycles;
    std::vector<Blink> blinks;
    std::string idle;

    // These fail at `words` for a name that the rig lacks.
    std::size_t joint(const std::string& name, const Words& words) const;
    std::size_t layer(const std::string& name, const Words& words) const;
    /// Reads "slot=value"; the value must have a drawing, or be "none" or "auto".
    std::pair<std::size_t, std::string> slotValue(const std::string& assignment, const Words& words) const;

    /// "none" as a value hides a limb.
    void setColor(const std::string& name, const std::string& value, const Words& words);
    /// What a slot shows for a value; null for "none". A drawing of a stage that the rig is not of, as a
    /// prop that a stage puts in the hero's hand, is held by the store until that stage is unloaded, and
    /// after that only while a puppet shows it.
    ArtPtr art(std::size_t layer, const std::string& value) const;

private:
    std::optional<std::string> drawingFor(std::size_t layer, const std::string& value) const;

    struct SlotArt {
        /// None when the value has no drawing.
        std::optional<std::string> drawing;
        ArtPtr kept;
        std::weak_ptr<const Art> held;
    };
    /// Not copied, since a copy is made in order to be dressed differently.
    struct ArtCache : std::map<std::pair<std::size_t, std::string>, SlotArt> {
        ArtCache() = default;
        ArtCache(const ArtCache&) : map() {}
    };
    mutable ArtCache art_;
};

/// Moves `item` to just above or below `other`.
void restack(std::vector<std::size_t>& order, std::size_t item, std::size_t other, bool above);

Rig compileRig(const Block& block, AssetStore& store);

} // namespace sorabi
