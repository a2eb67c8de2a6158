/*
 * Plays a timeline by keeping one child object for each actor on stage and updating those children
 * as the playhead moves. Entering a frame and running its actions are separate steps: `enterFrame`
 * recasts, places and reorders the children, and `runActions` then does the frame's sounds,
 * actions and scripts. `advanceTree` relies on that split to bring a whole tree to its new frames
 * before the first action runs. `performers_` runs parallel to the timeline's actors and shares
 * their indices.
 */
#include "runtime/Clip.h"

#include "runtime/Library.h"
#include "runtime/Puppet.h"
#include "runtime/TextField.h"
#include "runtime/assets/Timeline.h"

#include <fmt/format.h>

namespace sorabi {
namespace {

/// Spreads the ages of a timeline's puppets.
constexpr int ageBetweenActors = 23;

DisplayObject::Ptr makeText(const TextContent& content)
{
    auto field = std::make_shared<TextField>(*content.graphics, content.style, content.text);
    field->setEditable(content.editableUpTo.has_value(), content.editableUpTo.value_or(0));
    return field;
}

void collectPlaying(DisplayObject& object, std::vector<std::shared_ptr<Clip>>& playing)
{
    for (const auto& child : object.children()) {
        // The pointer shares ownership with the child, so a clip that an action removes stays
        // alive until the pass is over. Parents come before their children in the list, and the
        // root itself is not in it.
        if (Clip* clip = child->asClip(); clip && clip->isPlaying() && clip->totalFrames() > 1)
            playing.emplace_back(child, clip);
        collectPlaying(*child, playing);
    }
}

} // namespace

Clip::Clip(Library& library, std::string_view symbol) : Clip(library.timeline(symbol)) {}

Clip::Clip(std::shared_ptr<const Timeline> timeline)
    : timeline_(std::move(timeline)), performers_(timeline_->actors.size())
{
    arrangeChildren();
    runActions();
}

Clip::~Clip()
{
    // The anchor functions set in `direct` capture `this` and must not outlive the clip.
    for (const Performer& performer : performers_)
        if (performer.object)
            performer.object->setAnchor({}); // code may have kept the child
}

std::shared_ptr<Clip> Clip::create(std::shared_ptr<const Timeline> timeline, long age)
{
    if (timeline->rig)
        return std::make_shared<Puppet>(std::move(timeline), age);
    return std::make_shared<Clip>(std::move(timeline));
}

std::string_view Clip::symbol() const
{
    return timeline_->name;
}
int Clip::totalFrames() const
{
    return timeline_->frames;
}
std::optional<int> Clip::frameOf(std::string_view label) const
{
    return timeline_->frameOf(label);
}
std::optional<Rect> Clip::zone() const
{
    return timeline_->zone;
}

std::span<const PlacedArt> Clip::art() const
{
    return timeline_->art ? std::span{&*timeline_->art, 1} : std::span<const PlacedArt>{};
}

std::string_view Clip::currentLabel() const
{
    const auto label = timeline_->labels.find(frame_);
    return label != timeline_->labels.end() ? label->second : std::string_view{};
}

int Clip::requireLabel(std::string_view label) const
{
    if (const auto frame = frameOf(label))
        return *frame;
    throw std::out_of_range(fmt::format("{} has no label \"{}\"", symbol(), label));
}

void Clip::gotoAndPlay(int frame)
{
    // The flag is set before the jump, so a stop action on the target frame has the last word.
    play();
    jumpTo(frame);
}

void Clip::gotoAndStop(int frame)
{
    stop();
    jumpTo(frame);
}

void Clip::addFrameScript(int frame, std::function<void()> script)
{
    // Scripts with the same frame keep the order in which they were added.
    scripts_.emplace(frame, std::move(script));
}

void Clip::jumpTo(int frame)
{
    frame = std::clamp(frame, 1, totalFrames());
    if (frame == frame_)
        return;
    enterFrame(frame);
    runActions();
}

void Clip::advanceTree(DisplayObject& root)
{
    std::vector<std::shared_ptr<Clip>> playing;
    // The list is fixed before anything moves, so a clip created during this pass first advances
    // in the next one.
    collectPlaying(root, playing);
    // Children move first, so that a parent's word on a child, such as a new cycle, is the last.
    for (auto clip = playing.rbegin(); clip != playing.rend(); ++clip) {
        (*clip)->enterFrame((*clip)->frame_ % (*clip)->totalFrames() + 1);
        (*clip)->actionsDue_ = true;
    }
    // An action may already have sent a later clip in the list to another frame. That jump ran the
    // new frame's actions and cleared the flag, so they are not run twice.
    for (const auto& clip : playing)
        if (clip->actionsDue_)
            clip->runActions();
}

void Clip::runTo(int frame)
{
    // Going from frame 1 to 4 makes three steps, to 2, 3 and 4; an earlier target does nothing.
    // `advanceTree` leaves out its root, so this clip moves only through `gotoAndPlay`, which also
    // overrides a stop met on the way.
    for (int step = frame_; step < std::min(frame, totalFrames()); ++step) {
        advanceTree(*this);
        gotoAndPlay(step + 1);
    }
}

void Clip::enterFrame(int frame)
{
    const auto& orderBefore = timeline_->order.at(std::exchange(frame_, frame));
    arrangeChildren();
    // Addresses are compared, not contents: if both frames yield the same stored order, the
    // children that stayed are already in the right places. `recast` places only newcomers, so a
    // changed order needs the full reordering.
    if (&orderBefore != &timeline_->order.at(frame))
        applyOrder();
}

void Clip::arrangeChildren()
{
    for (const std::size_t index : timeline_->order.at(frame_)) {
        const Actor& actor = timeline_->actors[index];
        // A child is replaced only when its actor's appearance changes; otherwise it keeps its
        // state and at most gets a new placement.
        if (const int appearance = actor.appearance.at(frame_); appearance != performers_[index].appearance)
            recast(index, appearance);
        else if (actor.hasKeys && performers_[index].object)
            direct(index);
    }
}

void Clip::recast(std::size_t index, int appearance)
{
    Performer& performer = performers_[index];
    if (performer.object) {
        // Code may still hold the old child, which must no longer follow this clip's anchors.
        performer.object->setAnchor({});
        removeChild(*performer.object);
    }
    performer = {appearance};
    if (appearance == Actor::none)
        return;

    const Actor& actor = timeline_->actors[index];
    const auto& [name, symbol] = actor.appearances[appearance];
    // The age differs between neighbours: on frame 1, actor 0 gets 1 and actor 2 gets 1 + 2 * 23 =
    // 47.
    performer.object =
        symbol ? create(symbol, frame_ + long(index) * ageBetweenActors) : makeText(*actor.text);
    DisplayObject& object = *performer.object;
    object.setName(name);
    object.setCrop(actor.crop);
    object.setMask(actor.mask);
    // The new clip has already run its frame-1 actions, which may have hidden it or turned its
    // taps off. Combining the values keeps that, where plain assignment would undo it.
    object.setVisible(object.visible() && !actor.hidden);
    object.setTakesTaps(object.takesTaps() && actor.takesTaps);
    object.setChildrenTakeTaps(object.childrenTakeTaps() && actor.takesTaps);
    direct(index);

    if (Clip* clip = object.asClip()) {
        clip->unnamedPart_ = name.empty();
        // Start frame first, then the pin: `playing_` drops here, and `play()` cannot raise it
        // again. A clip that is not pinned keeps the flag its own actions left.
        clip->runTo(actor.startFrame);
        clip->pinned_ = actor.pinned;
        clip->playing_ &= !actor.pinned;
        // A detach action may have run while the clip had no parent to leave. The flag remembers
        // it, so the clip is never added, though the performer still holds it and anchors can
        // follow it.
        if (clip->detached_)
            return;
    }
    addChildAt(performer.object, placeFor(index));
    // Its first frame was entered before it had a listener above it.
    soundAppearance(*performer.object);
}

// Sounds the frame on which each clip of the new subtree now stands. Frames passed on the way
// there by `runTo` are not made up for.
void Clip::soundAppearance(const DisplayObject& object)
{
    if (const auto* clip = dynamic_cast<const Clip*>(&object))
        clip->sound();
    for (const auto& child : object.children())
        soundAppearance(*child);
}

std::size_t Clip::placeFor(std::size_t actor) const
{
    const auto& order = timeline_->order.at(frame_);
    // Looks downwards from the actor for the nearest one whose object is really a child here;
    // detached or moved objects do not count. In the order 4, 1, 7, with 1 off stage and 4 at
    // child index 0, actor 7 gets place 1.
    for (auto lower = std::reverse_iterator(std::ranges::find(order, actor)); lower != order.rend(); ++lower)
        if (const Ptr& object = performers_[*lower].object; object && object->parent() == this)
            return std::size_t(std::ranges::find(children(), object) - children().begin()) + 1;
    return 0;
}

void Clip::direct(std::size_t index)
{
    const Actor& actor = timeline_->actors[index];
    Performer& performer = performers_[index];
    performer.object->animate(actor.placementAt(frame_));
    // The cast requires that an actor with `acting` shows a symbol with a rig, since `create`
    // makes a puppet only for those.
    if (actor.acting)
        static_cast<Puppet&>(*performer.object).perform({timeline_, &*actor.acting}, frame_);

    const int anchor = actor.anchor.at(frame_);
    // An unchanged anchor keeps its function, which works out the matrix afresh on each call and
    // so follows the moving target.
    if (std::exchange(performer.anchor, anchor) == anchor)
        return;
    if (anchor == Actor::none)
        performer.object->setAnchor({});
    else
        performer.object->setAnchor([this, &to = actor.anchors[anchor]] { return anchorMatrix(to); });
}

Matrix Clip::anchorMatrix(const Anchor& anchor) const
{
    Matrix matrix;
    if (const Ptr& object = performers_[anchor.actor].object) {
        matrix = object->matrix();
        if (anchor.joint)
            matrix = matrix * static_cast<const Puppet&>(*object).jointMatrix(*anchor.joint);
    } else {
        // With the target off stage, its placement in the timeline stands in for it, and a joint
        // is ignored.
        const Placement place = timeline_->actors[anchor.actor].placementAt(frame_);
        matrix = Matrix::placement({place.x, place.y}, place.scaleX, place.scaleY, place.rotation);
    }
    return anchor.positionOnly ? Matrix::translation(matrix.origin()) : matrix;
}

void Clip::applyOrder()
{
    std::vector<DisplayObject*> objects;
    for (const std::size_t index : timeline_->order.at(frame_))
        if (performers_[index].object)
            objects.push_back(performers_[index].object.get());
    reorderChildren(objects);
}

void Clip::runActions()
{
    actionsDue_ = false;
    // A copy, because a jump action changes `frame_` and runs the new frame's actions from inside
    // this call. The rest of the old frame's actions and scripts still follow; reading `frame_`
    // below would run the new frame's scripts a second time.
    const int frame = frame_;
    const auto keepAlive = weak_from_this().lock(); // an action may take the clip off its parent
    // Comes before the actions, so a frame that hides its own clip is still heard.
    sound();
    for (auto [action, end] = timeline_->actions.equal_range(frame); action != end; ++action)
        run(action->second);
    // A script may add scripts while this loop runs, as insertion leaves multimap iterators valid.
    // One added for this same frame goes behind the others and runs in this pass too.
    for (auto script = scripts_.lower_bound(frame); script != scripts_.end() && script->first == frame;
         ++script)
        script->second();
}

void Clip::sound() const
{
    const auto [first, last] = timeline_->sounds.equal_range(frame_);
    if (first == last)
        return;
    // Visibility is checked from the sounding clip up to and including the listener; ancestors
    // above the listener have no say.
    for (const DisplayObject* object = this; object; object = object->parent()) {
        if (!object->visible())
            return;
        if (const auto* clip = dynamic_cast<const Clip*>(object); clip && clip->soundListener_) {
            for (auto entry = first; entry != last; ++entry)
                clip->soundListener_(*this, entry->second);
            return;
        }
    }
}

void Clip::run(const FrameAction& action)
{
    using Kind = FrameAction::Kind;
    switch (action.kind) {
    case Kind::stop:
        return stop();
    case Kind::jump:
        return gotoAndPlay(action.frame);
    case Kind::play:
        // A target that is not there, or is not a clip, is passed over silently.
        if (Clip* child = findClip(action.target))
            child->play();
        return;
    case Kind::hide:
    case Kind::show:
        if (DisplayObject* object = action.target.empty() ? this : find(action.target))
            object->setVisible(action.kind == Kind::show);
        return;
    case Kind::clear:
        return setAlpha(0);
    case Kind::detach:
        // Set for `recast`, which may be building this clip right now and would otherwise add it
        // after the removal.
        detached_ = true;
        return removeFromParent();
    case Kind::noTaps:
        setTakesTaps(false);
        return setChildrenTakeTaps(false);
    }
}

} // namespace sorabi
