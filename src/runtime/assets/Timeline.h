#pragma once

#include "runtime/DisplayObject.h"
#include "runtime/assets/Acting.h"
#include "runtime/assets/Gesture.h"

namespace sorabi {

struct Timeline;

struct FrameAction {
    enum class Kind { stop, play, jump, hide, show, clear, detach, noTaps };

    Kind kind = Kind::stop;
    /// The child that is meant, or empty for the clip itself; for a jump, a label or empty.
    std::string target;
    /// Where a jump goes.
    int frame = 0;
    SourceLine where;

    /// None, with nothing taken, if the words do not start with an action.
    static std::optional<FrameAction> read(Words& words);
    /// As it is written, for example "play anim_zzz".
    std::string text() const;
};

struct TextContent {
    Graphics* graphics = nullptr;
    std::string text;
    TextStyle style;
    std::optional<int> editableUpTo;
};

/// An unbroken stretch of an actor's time on stage: one display object for as long as it lasts.
struct Appearance {
    /// Empty for an unnamed actor.
    std::string name;
    /// Null for a text. A timeline keeps what it shows.
    std::shared_ptr<const Timeline> symbol;

    friend bool operator==(const Appearance&, const Appearance&) = default;
};

/// The sibling, or the sibling's joint, that an actor's placement is relative to.
struct Anchor {
    std::size_t actor = 0;
    std::optional<std::size_t> joint;
    bool positionOnly = false;
};

/// One track of a timeline.
struct Actor {
    static constexpr int none = -1;

    std::vector<Appearance> appearances;
    Steps<int> appearance{none};
    std::vector<Anchor> anchors;
    Steps<int> anchor{none};

    Curve x;
    Curve y;
    Curve scaleX{1};
    Curve scaleY{1};
    Curve turn;
    Curve alpha{1};
    Curve tintAmount;
    Steps<Argb> tint;
    Steps<bool> flipped;
    std::vector<Gesture> gestures;
    /// False when no key follows its starting values.
    bool hasKeys = false;

    std::optional<Acting> acting;
    std::optional<TextContent> text;
    std::optional<Rect> crop;
    ArtPtr mask;
    int startFrame = 1;
    bool pinned = false;
    bool hidden = false;
    bool grey = false;
    bool takesTaps = true;

    Placement placementAt(int frame) const;
};

/// A library symbol, ready to be played. A drawing, a picture and a zone are timelines of one frame without
/// actors.
struct Timeline {
    std::string name;
    int frames = 1;
    std::vector<Actor> actors;
    /// The actors, bottom first.
    Steps<std::vector<std::size_t>> order;
    std::map<int, std::string> labels;
    /// The sounds due as the playhead enters a frame: effect and music names as a stage's sound handling
    /// takes them ("SE_PON", "STOP_SE_PON", "BGM_MAIN").
    std::multimap<int, std::string> sounds;
    std::multimap<int, FrameAction> actions;
    /// The names of its children on any frame, in the order in which they are declared.
    std::vector<std::string> childNames;

    std::optional<PlacedArt> art;
    std::optional<Rect> zone;
    /// Set for a picture.
    std::optional<Size> size;
    /// Set for a puppet.
    std::shared_ptr<const Rig> rig;

    std::optional<int> frameOf(std::string_view label) const;
    bool hasChildAt(std::string_view child, int frame) const;
};

} // namespace sorabi
