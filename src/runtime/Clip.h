#pragma once

#include "runtime/DisplayObject.h"

#include <functional>
#include <map>

namespace sorabi {

class Library;
struct Anchor;
struct FrameAction;
struct Timeline;

/// An instance of a library symbol, with a playhead. Frames count from 1. A new clip plays, and has run its
/// frame-1 actions. Every clip in the runtime's tree advances, hidden or not.
///
/// A screen or a popup derives from it: `class HintPop : public Clip { HintPop() : Clip(library, "HintPop")
/// ...`.
class Clip : public DisplayObject {
public:
    /// Throws `AssetError` when the library has no such clip or drawing.
    Clip(Library& library, std::string_view symbol);
    /// A clip keeps its timeline, and with it all that the timeline shows.
    explicit Clip(std::shared_ptr<const Timeline> timeline);
    ~Clip() override;

    std::string_view symbol() const override;
    int currentFrame() const { return frame_; }
    virtual int totalFrames() const;
    bool isPlaying() const { return playing_; }
    bool onLastFrame() const { return frame_ == totalFrames(); }
    /// The label of this very frame, or empty.
    std::string_view currentLabel() const;
    std::optional<int> frameOf(std::string_view label) const;

    void play() { playing_ = !pinned_; }
    /// Stops this clip alone: its children go on.
    void stop() { playing_ = false; }
    // A go-to sets the flag, then runs the target frame's actions, unless the clip is on that frame already.
    // Frames out of range are clamped; an unknown label throws std::out_of_range.
    void gotoAndPlay(int frame);
    void gotoAndStop(int frame);
    void gotoAndPlay(std::string_view label) { gotoAndPlay(requireLabel(label)); }
    void gotoAndStop(std::string_view label) { gotoAndStop(requireLabel(label)); }

    /// Runs `script` whenever the playhead enters the frame from now on, after the symbol's own actions.
    void addFrameScript(int frame, std::function<void()> script);

    /// Hears the sounds that the timelines of this clip and of everything inside it name on the frames that
    /// they enter, while the sounding clip and its ancestors are shown. The nearest listener hears them; a
    /// clip with none above it is silent.
    using SoundListener = std::function<void(const Clip& source, std::string_view sound)>;
    void listenForSounds(SoundListener listener) { soundListener_ = std::move(listener); }

    // The rest serves the runtime.

    /// A puppet or a plain clip, as the timeline asks.
    static std::shared_ptr<Clip> create(std::shared_ptr<const Timeline> timeline, long age = 0);
    const Timeline& timeline() const { return *timeline_; }
    std::span<const PlacedArt> art() const override;
    std::optional<Rect> zone() const override;
    bool isTapTarget() const override { return !unnamedPart_; }
    Clip* asClip() override { return this; }
    /// Moves every playing clip under `root` on by one frame, then runs the actions of the frames entered.
    static void advanceTree(DisplayObject& root);
    /// Plays on to a later frame at once, through any stop, with its children keeping pace.
    void runTo(int frame);

protected:
    /// Moves the playhead without running actions.
    virtual void enterFrame(int frame);

private:
    /// The child that one of the timeline's actors has on stage just now.
    struct Performer {
        int appearance = -1;
        Ptr object;
        int anchor = -1;
    };

    int requireLabel(std::string_view label) const;
    void jumpTo(int frame);
    void arrangeChildren();
    void recast(std::size_t actor, int appearance);
    void direct(std::size_t actor);
    std::size_t placeFor(std::size_t actor) const;
    Matrix anchorMatrix(const Anchor& anchor) const;
    void applyOrder();
    void runActions();
    void run(const FrameAction& action);
    void sound() const;
    static void soundAppearance(const DisplayObject& object);

    const std::shared_ptr<const Timeline> timeline_;
    std::vector<Performer> performers_;
    std::multimap<int, std::function<void()>> scripts_;
    SoundListener soundListener_;
    int frame_ = 1;
    bool playing_ = true;
    bool pinned_ = false;
    bool unnamedPart_ = false;
    bool detached_ = false;
    bool actionsDue_ = false;
};

} // namespace sorabi
