#pragma once

#include "runtime/assets/Script.h"
#include "runtime/assets/SvgFile.h"
#include "runtime/assets/Timeline.h"

#include <optional>
#include <set>
#include <utility>

namespace sorabi {

/// Knows where every symbol is written, and compiles each when it is first asked for. What is compiled stays
/// for as long as anything uses it: a clip keeps its timeline, a timeline what it shows, a picture its clip.
/// The store itself keeps everything that it has compiled until it is told to let go: of a stage's symbols
/// when the stage is unloaded, and of the others where nothing uses them.
class AssetStore {
public:
    AssetStore(Graphics& graphics, const std::filesystem::path& folder);

    Graphics& graphics() const { return graphics_; }
    bool has(const std::string& name) { return blocks_.contains(name) || hasDrawing(name); }
    bool hasDrawing(const std::string& name);
    std::vector<std::string> symbols();
    std::vector<std::string> check();

    std::shared_ptr<const Timeline> timeline(const std::string& name);
    /// Compiles the symbol a step at a time, for a screen that readies what it shows next a little each
    /// frame: a step makes at most `drawings` drawings that are not made yet, or reads one file of drawings,
    /// and the call returns whether the symbol is compiled, so that `timeline` finds it ready. What a step
    /// makes is kept for the next, until the symbol is compiled or its stage folder is unloaded.
    bool prepare(const std::string& name, int drawings);
    /// The folder under `stages/` that defines the symbol, or empty for the cast, the screens and all else
    /// that is no stage's.
    std::string stageOf(const std::string& name) const;
    /// Forgets what was compiled for that stage folder, so that it lasts only as long as it is in use. A
    /// symbol that is asked for again is kept again, and compiled anew if it had gone.
    void unload(const std::string& stage);
    /// Keeps the art of that stage folder until the folder is unloaded, for those that show it now and again
    /// but do not go with the stage, as a puppet that stays.
    void holdUntilUnloaded(const std::string& stage, ArtPtr art);
    /// Unloads every stage folder but `kept` (none when it is empty). The drawings that remain, but for the
    /// kept stage's, let go of the copies that painting on several threads at once made of them: those were
    /// for the places just left.
    void unloadAllBut(const std::string& kept);
    /// Forgets what was compiled for the cast, the screens and all else that is no stage's, where nothing
    /// uses it now: each is kept again when it is next asked for, and compiled anew if it had gone.
    void letGoOfUnused();
    ArtPtr drawing(const std::string& name, const Palette& palette);
    /// The same art for the same tube, for as long as it is in recent use.
    ArtPtr tube(const Tube& tube);
    /// Null when the symbol has no row in the clip scripts.
    const Timeline* script(const std::string& name);

    // For the compilers. These fail at `words` when there is no such thing.
    std::shared_ptr<const Timeline> symbol(const std::string& name, const Words& words,
                                           const Palette& palette = {});
    /// Lasts until the next `unload`.
    const Rig& rig(const std::string& name, const Words& words);
    const Block& block(const std::string& name, const Words& words) const;
    /// A timeline without a name of its own, such as a box, for the timeline that shows it to keep.
    static std::shared_ptr<const Timeline> keep(Timeline timeline)
    {
        return std::make_shared<const Timeline>(std::move(timeline));
    }

private:
    struct SvgEntry {
        std::filesystem::path path;
        std::string displayName;
        std::optional<SvgFile> file;
    };
    struct Compiled {
        /// Null once its stage has been unloaded.
        std::shared_ptr<const Timeline> kept;
        std::weak_ptr<const Timeline> live;
    };

    /// What a step of `prepare` may still make, and what it has made.
    struct Step {
        int drawingsLeft;
        bool begun = false;
        std::vector<ArtPtr>& made;
    };
    /// Thrown where a step of `prepare` would make more than it may.
    struct Postponed {};

    void index(const std::filesystem::path& file, const std::string& displayName);
    /// Throws `Postponed` where a step of `prepare` may not make one more drawing, or read a file.
    void spendOnStep(bool wholeStep);
    const SvgFile* svgFile(const std::string& stem);
    Timeline compile(const Block& block);

    Graphics& graphics_;
    std::map<std::string, Block> blocks_;
    std::map<std::string, Block> scriptBlocks_;
    std::map<std::string, SvgEntry> svgFiles_;

    std::map<std::string, Compiled> timelines_;
    std::map<std::string, Timeline> scripts_;
    struct SharedDrawing {
        std::weak_ptr<const Art> art;
        /// The stage folder of the name that it was made for.
        std::string stage;
    };
    /// By their elements and opacity, so that puppets share the parts that they colour alike while they are
    /// in use.
    std::map<std::pair<std::string, double>, SharedDrawing> drawings_;
    std::map<std::string, std::vector<ArtPtr>> heldForStage_;
    std::map<Tube, ArtPtr> tubes_;
    std::map<Tube, ArtPtr> olderTubes_;
    std::set<std::string> beingCompiled_;
    std::optional<Step> step_;
    /// What the steps of each symbol being prepared have made so far.
    std::map<std::string, std::vector<ArtPtr>> preparing_;
};

} // namespace sorabi
