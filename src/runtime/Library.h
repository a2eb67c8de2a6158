#pragma once

#include "runtime/AssetError.h"
#include "runtime/Bitmap.h"
#include "runtime/Clip.h"

#include <filesystem>

namespace sorabi {

class AssetStore;

/// Every drawing, clip, picture and puppet under the asset folder, by name (see docs/asset-format.md). A
/// symbol is read when it is first used, and a faulty one throws `AssetError`. The library outlives what it
/// makes.
///
/// What a stage's folder under `stages/` defines belongs to that stage, and is kept compiled until the stage
/// is unloaded; the rest, such as the cast, the effects and the screens, stays. Whatever is in use lasts
/// regardless: a clip keeps its timeline and all that it shows, and a picture the clip that it is made of.
class Library {
public:
    Library(Graphics& graphics, const std::filesystem::path& assetFolder);
    ~Library();

    bool has(std::string_view symbol);
    /// A new instance of a clip, a drawing or a puppet.
    std::shared_ptr<Clip> create(std::string_view symbol);
    /// The `picture` of that name, or none.
    std::optional<BitmapData> picture(std::string_view symbol);

    std::shared_ptr<const Timeline> timeline(std::string_view symbol);
    /// Compiles the symbol a step at a time, for a screen that readies what it will show over several
    /// frames: each call makes at most `drawings` drawings that are not made yet, or reads one file of them,
    /// and is true once the symbol is compiled, so that `create` or `picture` finds it ready.
    bool prepare(std::string_view symbol, int drawings);
    /// The names of all symbols, sorted.
    std::vector<std::string> symbols();
    /// Unloads the stage whose folder defines `symbol`. What was compiled from that folder lasts only as
    /// long as something uses it, and is compiled again when it is next asked for.
    void unloadStage(std::string_view symbol);
    /// Unloads every stage, but the one whose folder defines `kept` if it is given: what a screen compiled of
    /// the stages whose photos and stickers it showed goes with the screen. The drawings that remain, but for
    /// the kept stage's, let go of the copies that were made to paint each on several threads at once.
    void unloadStages(std::string_view kept = {});
    /// Lets go of what was compiled for the cast, the screens and the effects that nothing shows now, for a
    /// change of scene once the scene left has been taken apart. A stage's symbols go when it is unloaded.
    void letGoOfUnused();
    /// Loads everything, and returns what is wrong with it.
    std::vector<std::string> check();
    /// The children and actions of the symbol's row in the clip scripts, drawn or not; null without a row.
    const Timeline* script(std::string_view symbol);
    Graphics& graphics() const { return graphics_; }

private:
    Graphics& graphics_;
    std::unique_ptr<AssetStore> store_;
};

} // namespace sorabi
