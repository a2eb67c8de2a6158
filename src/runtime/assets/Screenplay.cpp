/*
 * Flattens a clip, together with the clips that it includes, into one Screenplay. readScreenplay
 * starts a Reader on the clip, and each include starts another on the same Screenplay, with a
 * frame shift and a depth of its own. A line's frames are read first and then apply to its
 * statements, which are sorted into declarations, keys, labels, sounds and actions. Order counts:
 * a name is taken as an actor's once it has been declared, and "drop" removes what has been
 * gathered up to then.
 */
#include "runtime/assets/Screenplay.h"

#include "runtime/assets/AssetStore.h"

#include <fmt/format.h>

namespace sorabi {
namespace {

constexpr int deepestInclude = 16;

int frameCount(const Block& block)
{
    // A picture's size is read here just to get past it, so that the check for the heading's end
    // holds. Blocks other than clips, and clips without a number, have one frame.
    Words heading = block.heading();
    if (block.kind == "picture")
        heading.size();
    const int frames = block.kind == "clip" && !heading.done() ? heading.integer() : 1;
    heading.expectEnd();
    if (frames < 1)
        heading.fail("a clip needs at least one frame");
    return frames;
}

/// Reads one block into a screenplay: the clip itself, or one that it includes.
class Reader {
public:
    Reader(Screenplay& play, const AssetStore& store, const Block& block, int shift, int depth)
        : play_(play), store_(store), block_(block), frames_(frameCount(block)), shift_(shift), depth_(depth)
    {
    }

    void read()
    {
        for (Line& line : block_.body()) {
            const std::vector<FrameRange> ranges = readFrames(line.front());
            for (Words& words : line)
                readStatement(words, ranges);
        }
    }

private:
    std::vector<FrameRange> readFrames(Words& words) const
    {
        // No frames gives an empty list, which each kind of statement treats in its own way: a
        // label refuses it, while a key gets a default range.
        if (!words.nextIsNumber() && words.peek() != "end")
            return {};
        const auto frame = [&](const std::string& text) {
            return text == "end" ? frames_ : words.toInteger(text);
        };
        std::vector<FrameRange> ranges;
        // A single frame is its own first and last, since split then gives one piece. Limits are
        // checked in the block's own frames, before the shift: in a clip of 20 frames shifted by
        // 10, "3-7" becomes 13 to 17.
        for (const std::string& text : split(words.word(), ',')) {
            const auto ends = split(text, '-');
            const FrameRange range{frame(ends.front()), frame(ends.back())};
            if (ends.size() > 2 || range.first < 1 || range.last < range.first || range.last > frames_)
                words.fail(fmt::format("\"{}\" is not within the clip's frames, 1 to {}", text, frames_));
            ranges.push_back({range.first + shift_, range.last + shift_, ends.size() == 2});
        }
        return ranges;
    }

    void readStatement(Words& words, const std::vector<FrameRange>& ranges)
    {
        // Declarations are tested first, so an actor can have a name such as "drop"; its later
        // statements are then caught by the next test.
        if (words.peek(1) == "=") {
            std::string name = words.word();
            words.expect("=");
            declare(std::move(name), words, ranges);
        } else if (isDeclared(words.peek())) {
            key(words, ranges); // even if the actor's name is one of the words below
        } else if (words.accept("put")) {
            declare("", words, ranges);
        } else if (words.accept("include")) {
            include(words);
        } else if (words.accept("drop")) {
            drop(words);
        } else if (words.accept("label")) {
            label(words, ranges);
        } else if (words.accept("sound")) {
            sound(words, ranges);
        } else if (const auto action = FrameAction::read(words)) {
            // The frames are checked at any depth, but the actions of included clips are left out.
            for (const int frame : singleFrames(words, ranges))
                if (depth_ == 0)
                    play_.actions.emplace(frame, *action);
        } else {
            key(words, ranges);
        }
    }

    bool isDeclared(std::string_view name) const
    {
        // Actors made by "put" have no name, and must not count as declared or a second one would
        // be refused.
        return !name.empty() &&
               std::ranges::count(play_.declarations, name, &Screenplay::Declaration::name) > 0;
    }

    void key(Words& words, const std::vector<FrameRange>& ranges)
    {
        const std::string actor = words.word();
        // Each range gets its own copy of the remaining words, placed just after the actor's name.
        for (const FrameRange& range : ranges.empty() ? std::vector{FrameRange{}} : ranges)
            play_.keys.push_back({actor, range, words});
    }

    static std::vector<int> singleFrames(const Words& words, const std::vector<FrameRange>& ranges)
    {
        if (ranges.empty() || !std::ranges::all_of(ranges, &FrameRange::isInstant))
            words.fail("a label, a sound or an action needs a single frame");
        std::vector<int> frames;
        for (const FrameRange& range : ranges)
            frames.push_back(range.first);
        return frames;
    }

    void declare(std::string name, const Words& words, std::vector<FrameRange> spans)
    {
        if (isDeclared(name))
            words.fail(fmt::format("there is already an actor \"{}\"", name));
        if (spans.empty())
            spans.emplace_back();
        // What lasts to an included clip's end stays on in a longer clip that includes it.
        if (FrameRange& last = spans.back(); !last.endIsGiven || last.last == frames_ + shift_)
            last.last = FrameRange::dusk;
        // With 20 frames and a shift of 10, a span written "5-20" arrives as 15 to 30 and is
        // open-ended by now, while "5-12" still ends at 22. Spans before the last one keep their
        // ends.
        play_.declarations.push_back({std::move(name), std::move(spans), words});
    }

    void include(Words& words)
    {
        const Block& block = store_.block(words.word(), words);
        const int shift = words.accept("shift") ? words.integer() : 0;
        words.expectEnd();
        // Limits the depth instead of looking for repeats, so a clip can be included several
        // times, but a loop of includes stops here.
        if (depth_ == deepestInclude)
            words.fail(fmt::format("\"{}\" includes itself", block.name));
        // Shifts add up: a clip shifted by 5 inside one shifted by 10 is read with 15. It is read
        // at once, so the statements after the include can key or drop its actors.
        Reader(play_, store_, block, shift_ + shift, depth_ + 1).read();
    }

    void drop(Words& words)
    {
        do {
            const std::string name = words.word();
            if (std::erase_if(play_.declarations, [&](const auto& actor) { return actor.name == name; }) == 0)
                words.fail(fmt::format("there is no actor \"{}\" to drop", name));
            // The keys go too, or they would apply to a later actor declared under the same name.
            std::erase_if(play_.keys, [&](const auto& key) { return key.actor == name; });
        } while (!words.done());
    }

    void label(Words& words, const std::vector<FrameRange>& ranges)
    {
        const std::string text = words.word();
        words.expectEnd();
        // The limit is the outermost clip's length: if that is 30, a label on frame 10 of a clip
        // shifted by 25 falls on 35 and is left out without an error.
        for (const int frame : singleFrames(words, ranges))
            if (frame >= 1 && frame <= play_.frames && !play_.labels.emplace(frame, text).second)
                words.fail(fmt::format("frame {} has a label already", frame));
    }

    void sound(Words& words, const std::vector<FrameRange>& ranges)
    {
        std::vector<std::string> names;
        do
            names.push_back(words.word());
        while (!words.done());
        // Sounds on the same frame stay in the order written, because a multimap inserts equal
        // keys after those already there.
        for (const int frame : singleFrames(words, ranges))
            if (frame >= 1 && frame <= play_.frames)
                for (const std::string& name : names)
                    play_.sounds.emplace(frame, name);
    }

    Screenplay& play_;
    const AssetStore& store_;
    const Block& block_;
    // The length of the block being read, which in an include can differ from that of the
    // screenplay.
    int frames_;
    int shift_;
    int depth_;
};

} // namespace

Screenplay readScreenplay(const Block& block, const AssetStore& store)
{
    // The length has to be there before reading starts, since labels and sounds are checked
    // against it.
    Screenplay play{.frames = frameCount(block)};
    Reader(play, store, block, 0, 0).read();
    return play;
}

} // namespace sorabi
