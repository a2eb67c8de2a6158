#pragma once

#include "runtime/assets/Script.h"
#include "runtime/assets/SvgFile.h"
#include "runtime/assets/Timeline.h"

#include <deque>
#include <set>
#include <unordered_map>

namespace sorabi {

/// Knows where every symbol is written, and compiles each when it is first asked for.
class AssetStore {
public:
    AssetStore(Graphics& graphics, const std::filesystem::path& folder);

    Graphics& graphics() const { return graphics_; }
    bool has(const std::string& name) { return blocks_.contains(name) || hasDrawing(name); }
    bool hasDrawing(const std::string& name);
    std::vector<std::string> symbols();
    std::vector<std::string> check();

    const Timeline& timeline(const std::string& name);
    ArtPtr drawing(const std::string& name, const Palette& palette);
    /// The same art for the same tube, for as long as it is in recent use.
    ArtPtr tube(const Tube& tube);
    /// Null when the symbol has no row in the clip scripts.
    const Timeline* script(const std::string& name);

    // For the compilers. These fail at `words` when there is no such thing.
    const Timeline& symbol(const std::string& name, const Words& words, const Palette& palette = {});
    const Rig& rig(const std::string& name, const Words& words);
    const Block& block(const std::string& name, const Words& words) const;
    /// Gives a timeline without a name of its own, such as a box, a place to stay.
    const Timeline& keep(Timeline timeline) { return unnamed_.emplace_back(std::move(timeline)); }

private:
    struct SvgEntry {
        std::filesystem::path path;
        std::string displayName;
        std::optional<SvgFile> file;
    };

    void index(const std::filesystem::path& file, const std::string& displayName);
    const SvgFile* svgFile(const std::string& stem);
    Timeline compile(const Block& block);

    Graphics& graphics_;
    std::map<std::string, Block> blocks_;
    std::map<std::string, Block> scriptBlocks_;
    std::map<std::string, SvgEntry> svgFiles_;

    std::map<std::string, Timeline> timelines_;
    std::map<std::string, Timeline> scripts_;
    std::deque<Timeline> unnamed_;
    /// By their elements, so that puppets share the parts that they colour alike.
    std::unordered_map<std::string, ArtPtr> drawings_;
    std::map<Tube, ArtPtr> tubes_;
    std::map<Tube, ArtPtr> olderTubes_;
    std::set<std::string> beingCompiled_;
};

} // namespace sorabi
