/*
 * Draws chosen frames of library symbols into a contact sheet. Each matching name becomes a Take,
 * and all of them are built before any is drawn, because the automatic scale depends on the total
 * number of cells. A Take plays its frames from the start on new clips each time, once to measure
 * and once to draw, so neither pass affects the other.
 */
#include "sheet/SymbolSheet.h"

#include "runtime/Runtime.h"
#include "runtime/assets/Script.h"
#include "runtime/draw/Renderer.h"

#include <cmath>
#include <fmt/format.h>
#include <fnmatch.h>
#include <set>

namespace sorabi {
namespace {

constexpr int framesForOneSymbol = 24;
// Pixels shared out among the pictures, with captions and gaps not counted.
constexpr double pageArea = 2000 * 1250;
constexpr double largestScale = 2;
constexpr double margin = 8;
constexpr Argb ground = 0xffe4edf0;

// Names come in the order of the patterns, and one that matches two patterns is listed twice. Each
// pattern must match something by itself, so a misspelt one is reported even if others succeed.
std::vector<std::string> matching(Library& library, const std::vector<std::string>& patterns)
{
    std::vector<std::string> names;
    for (const std::string& pattern : patterns) {
        const std::size_t before = names.size();
        for (const std::string& name : library.symbols())
            if (fnmatch(pattern.c_str(), name.c_str(), 0) == 0)
                names.push_back(name);
        if (names.size() == before)
            throw AssetError(fmt::format("no symbol matches \"{}\"", pattern));
    }
    return names;
}

std::set<int> chooseFrames(const std::string& list, int count, int total)
{
    std::set<int> frames;
    if (list.empty()) {
        // Spreads the frames evenly from first to last: 5 of 41 gives 1, 11, 21, 31 and 41, while
        // a single one is the middle, 21. If count exceeds total, repeated numbers merge in the
        // set, so fewer come back.
        for (int i = 0; i < count; ++i)
            frames.insert(count == 1 ? (total + 1) / 2 : 1 + i * (total - 1) / (count - 1));
        return frames;
    }
    const Words option({"--frames", 1}, {});
    const auto number = [&](const std::string& text) {
        return text == "end" ? total : option.toInteger(text);
    };
    for (const std::string& range : split(list, ',')) {
        const auto ends = split(range, '-');
        // A lone number is both ends of its range. The end is cut to total, so of 40 frames
        // "30-99" takes 30 to 40, and a range that starts past the end adds nothing.
        for (int frame = number(ends.front()); frame <= std::min(number(ends.back()), total); ++frame)
            frames.insert(frame);
    }
    return frames;
}

/// One symbol between its backdrops and foregrounds, and the frames to take of it.
class Take {
public:
    // The frames are computed from library_ and symbol_, which must stay declared before frames_;
    // the parameter symbol has been moved from by then. A longer options.length allows frames past
    // the symbol's own timeline. The options are held by reference and must outlive the Take.
    Take(Library& library, std::string symbol, const SymbolSheetOptions& options, int count)
        : library_(library), symbol_(std::move(symbol)), options_(options),
          frames_(chooseFrames(options.frames, count,
                               std::max(options.length, library.create(symbol_)->totalFrames())))
    {
    }

    std::size_t size() const { return frames_.size(); }

    Rect area() const
    {
        // Uniting the bounds over all frames gives every picture of the symbol the same crop.
        // Whatever covers the whole screen is cut to exactly that, without a margin.
        Rect bounds;
        play([&](const DisplayObject& scene, const std::string&) { bounds = bounds.united(scene.bounds()); });
        const Rect screen{0, 0, Runtime::designSize.width, Runtime::designSize.height};
        const bool isScene = bounds.intersected(screen) == screen;
        return isScene ? screen
                       : Rect{bounds.x - margin, bounds.y - margin, bounds.width + 2 * margin,
                              bounds.height + 2 * margin};
    }

    void draw(ContactSheet& sheet, const Rect& area, double scale, bool named) const
    {
        // The translation applies first: with area.x at -8 and a scale of 2, x = -8 lands on pixel
        // 0 and x = 0 on pixel 16.
        const Matrix toPixels = Matrix::scaling(scale, scale) * Matrix::translation({-area.x, -area.y});
        play([&](const DisplayObject& scene, const std::string& caption) {
            Image picture(int(std::ceil(area.width * scale)), int(std::ceil(area.height * scale)), ground);
            Renderer::drawOnce(library_.graphics(), picture, scene, toPixels);
            if (options_.zones)
                drawZones(library_.graphics(), picture, scene, toPixels);
            sheet.add(std::move(picture), named ? symbol_ + " " + caption : caption);
        });
    }

private:
    // Builds a new scene, with backdrops added before the symbol and foregrounds after it, and
    // calls look at each chosen frame. The scene lasts only as long as this call, so look must not
    // keep it.
    void play(const std::function<void(const DisplayObject&, const std::string& caption)>& look) const
    {
        DisplayObject scene;
        for (const std::string& backdrop : options_.over)
            scene.addChild(library_.create(backdrop));
        const auto clip = library_.create(symbol_);
        scene.addChild(clip);
        for (const std::string& foreground : options_.under)
            scene.addChild(library_.create(foreground));
        int played = 1;
        for (const int frame : frames_) {
            clip->runTo(frame);
            // Steps on by hand where the clip's own frame number falls short. For a one-frame
            // clip, frame 10 takes 9 steps and a following frame 20 takes 10 more; played
            // remembers them because currentFrame does not. This relies on the set's rising order.
            for (played = std::max(played, clip->currentFrame()); played < frame; ++played)
                Clip::advanceTree(*clip);
            // Repeated for each frame, so parts that appear later are hidden too. Paths that are
            // not found are skipped.
            for (const std::string& path : options_.hide)
                if (DisplayObject* child = clip->find(path))
                    child->hide();
            look(scene, clip->totalFrames() > 1 || played > 1
                            ? fmt::format("{} {}", frame, clip->currentLabel())
                            : "");
        }
    }

    Library& library_;
    std::string symbol_;
    const SymbolSheetOptions& options_;
    std::set<int> frames_;
};

} // namespace

void drawSymbols(ContactSheet& sheet, Library& library, const SymbolSheetOptions& options)
{
    const auto names = matching(library, options.symbols);
    const bool several = names.size() > 1;
    const int count = options.count > 0 ? options.count : several ? 1 : framesForOneSymbol;

    std::vector<Take> takes;
    std::size_t cells = 0;
    for (const std::string& name : names)
        cells += takes.emplace_back(library, name, options, count).size();

    // An explicit frame list can select nothing, hence the minimum of 1.
    const double cellArea = pageArea / double(std::max<std::size_t>(cells, 1));
    for (const Take& take : takes) {
        const Rect area = options.area ? *options.area : take.area();
        // Symbols of different shapes share a grid of squares.
        const double extent = several && !options.area ? std::pow(std::max(area.width, area.height), 2)
                                                       : area.width * area.height;
        // With 10 cells each gets 250,000 pixels. Among several symbols, one of 400 by 100 counts
        // as 400 by 400 and is scaled by sqrt(250000 / 160000) = 1.25. The upper limit binds only
        // this fitted scale, not one set in the options.
        const double fitted = std::min(largestScale, std::sqrt(cellArea / extent));
        take.draw(sheet, area, options.scale > 0 ? options.scale : fitted, several);
    }
}

} // namespace sorabi
