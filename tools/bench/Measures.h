#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace sorabi::bench {

struct Screen {
    int width;
    int height;
};

struct Frame {
    double ms;
    std::string script;
    long tick;
    /// A sticker was got on this tick, and so saved.
    bool savesSticker = false;
};

using Scripts = std::vector<std::filesystem::path>;

/// The floor under any way of drawing: one frame's pixels copied, in milliseconds.
double plainCopy(Screen screen);
/// Every frame of the walkthroughs, ticked and drawn, but for those behind the curtain. The quickest comes
/// first.
std::vector<Frame> drawnFrames(const Scripts& scripts, Screen screen);
/// The median of ten seconds of frames on the title, once the curtain has lifted off it.
double titleMedian(Screen screen);
/// How many times faster than real time the walkthroughs run without drawing.
double speedWithoutDrawing(const Scripts& scripts);
/// Milliseconds from launch until the curtain has lifted off the title, at the game's own pace.
double timeToTitle(Screen screen);

struct IdleLoad {
    /// Percentages of one core.
    double still;
    double minimised;
};
IdleLoad idleLoad(Screen screen);

struct Growth {
    /// Megabytes of heap in use, once every scene has been visited and again after the changes.
    double before;
    double after;
};
Growth growthOverSceneChanges(int changes, Screen screen);
/// The most that this process has held so far, in megabytes.
double peakMemory();
/// Megabytes of heap in use now.
double heapInUse();

/// Frame times in milliseconds, counted in narrow bands rather than kept one by one, so that the record of a
/// long game does not add to the memory that is being measured.
class FrameTimes {
public:
    void add(double ms);
    /// The time that this share of the frames take at most, to within half a percent; 0 with none.
    double at(double share) const;

private:
    /// Each band is this much wider than the one before, from a microsecond up to a minute.
    static constexpr double widening = 1.01;
    static constexpr double shortest = 0.001;
    static constexpr std::size_t bands = 1800;
    std::vector<std::uint32_t> counts_ = std::vector<std::uint32_t>(bands);
    std::uint64_t total_ = 0;
};

/// What one play of some walkthroughs took.
struct Footprint {
    /// Megabytes: the most resident at once, the most heap in use at the end of a frame (of every sixth), and
    /// the heap in use once the game is back on the select screen.
    double peak = 0;
    double heapPeak = 0;
    double heapAfter = 0;
    /// Frame times, but for those behind the curtain, as multiples of a plain copy.
    double median = 0;
    double percentile99 = 0;
};

struct Rounds {
    Footprint first;
    /// The stages played once more in the same game.
    std::optional<Footprint> again;
};

/// Plays a walkthrough with drawing in a process of its own. With `again` the same game then plays its stages
/// once more, each reached from the select screen: those of the walkthroughs that it includes, or its own.
Rounds footprint(const std::filesystem::path& script, Screen screen, bool again);

/// Milliseconds, the quickest first.
struct Spread {
    double median;
    double worst;
};
struct SaveCosts {
    /// What the game's thread spends on a flush that changes one sticker, and on the backup at a scene
    /// change.
    Spread commit;
    Spread backup;
    /// From the same calls until the disk has it.
    Spread commitOnDisk;
    Spread backupOnDisk;
};
/// On the save of a played game, in the temporary folder.
SaveCosts saveCosts(int commits);
/// Milliseconds of each tick, without drawing, on which a sticker was got and saved: the ending's own work
/// and the save's. The quickest comes first.
std::vector<double> stickerTicks(const Scripts& scripts);

} // namespace sorabi::bench
