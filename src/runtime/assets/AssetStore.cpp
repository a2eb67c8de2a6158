#include "runtime/assets/AssetStore.h"

#include "runtime/Clip.h"
#include "runtime/Puppet.h"
#include "runtime/assets/TimelineCompiler.h"
#include "runtime/draw/Renderer.h"

#include <algorithm>
#include <fmt/format.h>
#include <unordered_set>

namespace sorabi {
namespace {

/// What an object shows at one moment, and nothing of what moves it: its art, and where and how it and each
/// visible child are drawn, without the timelines, puppets and text that made them.
class Snapshot : public DisplayObject {
public:
    /// `matrix` stands for the object's own: that of a child placed by a sibling's hand is only worked out
    /// while the sibling is there.
    Snapshot(const DisplayObject& of, const Matrix& matrix) : art_(of.art().begin(), of.art().end())
    {
        setAnchor([matrix] { return matrix; });
        setAlpha(of.alpha());
        setColorTransform(of.colorTransform());
        setCrop(of.crop());
        setMask(of.mask());
        for (const auto& child : of.children())
            if (child->visible() && child->alpha() > 0)
                if (auto taken = std::make_shared<Snapshot>(*child, child->matrix()); !taken->showsNothing())
                    addChild(std::move(taken));
    }

    std::span<const PlacedArt> art() const override { return art_; }
    bool showsNothing() const { return art_.empty() && children().empty(); }

private:
    std::vector<PlacedArt> art_;
};

/// A snapshot, laid out already, as one piece of art. Drawing it only reads it, so it paints on any thread,
/// and in bands on several at once. The pictures inside it are drawn from their own readied art.
class BuiltStill : public Art {
public:
    BuiltStill(Graphics& graphics, std::shared_ptr<const DisplayObject> picture, const Rect& bounds,
               Renderer::ArtForAnyThread inside, std::vector<ArtPtr> arts)
        : graphics_(graphics), picture_(std::move(picture)), bounds_(bounds), inside_(std::move(inside)),
          arts_(std::move(arts))
    {
    }

    Rect bounds() const override { return bounds_; }
    bool paintsOnAnyThread() const override { return true; }
    /// Each band paints all that the picture holds.
    std::size_t readyForThreads() const override
    {
        std::size_t ready = Art::readyForThreads();
        for (const ArtPtr& art : arts_)
            ready = std::min(ready, art->readyForThreads());
        return ready;
    }
    void paint(Image& target, const Matrix& toPixels) const override
    {
        Renderer::drawOnce(graphics_, target, *picture_, toPixels, inside_);
    }

private:
    Graphics& graphics_;
    std::shared_ptr<const DisplayObject> picture_;
    Rect bounds_;
    Renderer::ArtForAnyThread inside_;
    /// What the picture draws, each once.
    std::vector<ArtPtr> arts_;
};

/// A clip's first frame as one piece of art, as the stages' photos on the select screen. It keeps a snapshot
/// of the frame and not the clip, so that what the stage compiled for it can go as soon as it is made.
class Still : public Art {
public:
    Still(Graphics& graphics, std::shared_ptr<const Timeline> timeline, Size size)
        : graphics_(graphics), bounds_{0, 0, size.width, size.height}
    {
        Clip clip(std::move(timeline));
        clip.setCrop(bounds_);
        picture_ = std::make_shared<const Snapshot>(clip, Matrix{});
    }

    Rect bounds() const override { return bounds_; }

    void paint(Image& target, const Matrix& toPixels) const override
    {
        Renderer::drawOnce(graphics_, target, *picture_, toPixels);
    }

    ArtPtr forAnyThread() const override
    {
        if (staysOnGamesThread_)
            return nullptr;
        // Each picture inside is readied here, on the game's thread, as the select screen's greyed photos
        // hold their stage's photo.
        const DrawList items = flatten(*picture_, Matrix{}, PixelRect::around(bounds_), Precision::exact);
        Renderer::ArtForAnyThread inside;
        std::vector<ArtPtr> arts;
        std::unordered_set<const Art*> seen;
        for (const DrawItem& item : items) {
            if (!item.art || !seen.insert(item.art.get()).second)
                continue;
            arts.push_back(item.art);
            if (item.art->paintsOnAnyThread())
                continue;
            ArtPtr readied = item.art->forAnyThread();
            if (!readied) {
                staysOnGamesThread_ = true;
                return nullptr;
            }
            inside.emplace(item.art.get(), readied);
            arts.back() = std::move(readied);
        }
        return std::make_shared<BuiltStill>(graphics_, picture_, bounds_, std::move(inside), std::move(arts));
    }

private:
    Graphics& graphics_;
    Rect bounds_;
    std::shared_ptr<const DisplayObject> picture_;
    /// Whether it holds art that paints on the game's thread alone and cannot be readied for any other:
    /// learnt there, as `forAnyThread` is asked only there.
    mutable bool staysOnGamesThread_ = false;
};

/// Makes the drawings that the timeline's puppets wear as each comes on. A crowd that comes on at once, as
/// at the start of an ending, would otherwise make all of theirs in the frame in which it shows; this way
/// they are made with the timeline, which a stage compiles behind the curtain as it loads.
void rehearse(const std::shared_ptr<const Timeline>& timeline)
{
    for (const Actor& actor : timeline->actors) {
        if (!actor.acting)
            continue;
        for (const auto& [frame, appearance] : actor.appearance.steps()) {
            if (appearance == Actor::none)
                continue;
            const auto& symbol = actor.appearances[std::size_t(appearance)].symbol;
            if (!symbol || !symbol->rig)
                continue;
            Puppet puppet(symbol, 0);
            puppet.perform({timeline, &*actor.acting}, std::max(frame, 1));
            puppet.art();
        }
    }
}

/// "park.ball" is the drawing "ball" of the file "park".
std::pair<std::string, std::string> fileAndId(const std::string& name)
{
    const auto dot = name.find('.');
    return {name.substr(0, dot), dot == name.npos ? "" : name.substr(dot + 1)};
}

std::string unknownSymbol(const std::string& name)
{
    return fmt::format("there is no symbol \"{}\"", name);
}

/// "05_BIRD" for "stages/05_BIRD/bird.clip", and empty for a file outside a stage's folder.
std::string stageFolder(const std::string& displayName)
{
    const std::filesystem::path path(displayName);
    auto part = path.begin();
    if (part == path.end() || *part != "stages" || ++part == path.end() || std::next(part) == path.end())
        return {};
    return part->string();
}

} // namespace

AssetStore::AssetStore(Graphics& graphics, const std::filesystem::path& folder) : graphics_(graphics)
{
    if (!std::filesystem::is_directory(folder))
        throw AssetError("there is no asset folder at " + folder.string());
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        index(entry.path(), entry.path().lexically_relative(folder).string());
}

void AssetStore::index(const std::filesystem::path& file, const std::string& displayName)
{
    if (file.extension() == ".svg") {
        const auto [entry, isNew] = svgFiles_.try_emplace(file.stem().string(), SvgEntry{file, displayName});
        if (!isNew)
            throw AssetError({displayName, 1}, "the file has the same name as " + entry->second.displayName);
    } else if (file.extension() == ".clip" || file.extension() == ".actions") {
        for (Block& block : readBlocks(file, displayName)) {
            const auto [entry, isNew] =
                (block.kind == "script" ? scriptBlocks_ : blocks_).try_emplace(block.name);
            if (!isNew)
                throw AssetError(block.where,
                                 fmt::format("\"{}\" is also defined at {}:{}", block.name,
                                             entry->second.where.file, entry->second.where.number));
            entry->second = std::move(block);
        }
    }
}

const SvgFile* AssetStore::svgFile(const std::string& stem)
{
    const auto found = svgFiles_.find(stem);
    if (found == svgFiles_.end())
        return nullptr;
    SvgEntry& entry = found->second;
    if (entry.file)
        return &*entry.file;
    spendOnStep(true);
    return &entry.file.emplace(entry.path, entry.displayName);
}

void AssetStore::spendOnStep(bool wholeStep)
{
    if (!step_)
        return;
    if (step_->drawingsLeft == 0 || (wholeStep && step_->begun))
        throw Postponed{};
    step_->drawingsLeft = wholeStep ? 0 : step_->drawingsLeft - 1;
    step_->begun = true;
}

bool AssetStore::hasDrawing(const std::string& name)
{
    const auto [stem, id] = fileAndId(name);
    const SvgFile* file = id.empty() ? nullptr : svgFile(stem);
    return file && file->has(id);
}

std::vector<std::string> AssetStore::symbols()
{
    std::set<std::string> names;
    for (const auto& [name, block] : blocks_)
        names.insert(name);
    for (const auto& [stem, entry] : svgFiles_)
        for (const std::string& id : svgFile(stem)->ids())
            names.insert(stem + "." + id);
    return {names.begin(), names.end()};
}

std::vector<std::string> AssetStore::check()
{
    std::set<std::string> problems;
    const auto attempt = [&](const auto& load) {
        try {
            load();
        } catch (const AssetError& error) {
            problems.insert(error.what());
        }
    };
    for (const auto& row : scriptBlocks_)
        attempt([&] { script(row.first); });
    attempt([&] {
        for (const std::string& name : symbols())
            attempt([&] { timeline(name); });
    });
    return {problems.begin(), problems.end()};
}

std::shared_ptr<const Timeline> AssetStore::timeline(const std::string& name)
{
    if (const auto found = timelines_.find(name); found != timelines_.end())
        if (auto live = found->second.live.lock())
            return found->second.kept = std::move(live);

    std::shared_ptr<const Timeline> made;
    if (const auto block = blocks_.find(name); block == blocks_.end()) {
        made = keep({.name = name, .art = PlacedArt{drawing(name, {})}});
    } else {
        if (hasDrawing(name))
            throw AssetError(block->second.where, fmt::format("\"{}\" is also the name of a drawing", name));
        if (!beingCompiled_.insert(name).second)
            throw AssetError(block->second.where, fmt::format("\"{}\" contains itself", name));
        try {
            made = keep(compile(block->second));
            beingCompiled_.erase(name);
            rehearse(made);
        } catch (...) {
            beingCompiled_.erase(name);
            throw;
        }
    }
    timelines_.insert_or_assign(name, Compiled{made, made});
    return made;
}

bool AssetStore::prepare(const std::string& name, int drawings)
{
    bool compiled = true;
    step_.emplace(drawings, false, preparing_[name]);
    try {
        if (has(name))
            timeline(name);
    } catch (const Postponed&) {
        compiled = false;
    } catch (...) {
        step_.reset();
        throw;
    }
    step_.reset();
    if (compiled)
        preparing_.erase(name);
    return compiled;
}

std::string AssetStore::stageOf(const std::string& name) const
{
    if (const auto block = blocks_.find(name); block != blocks_.end())
        return stageFolder(block->second.where.file);
    const auto file = svgFiles_.find(fileAndId(name).first);
    return file != svgFiles_.end() ? stageFolder(file->second.displayName) : std::string{};
}

void AssetStore::unload(const std::string& stage)
{
    if (stage.empty())
        return;
    for (auto& [name, compiled] : timelines_)
        if (stageOf(name) == stage)
            compiled.kept.reset();
    // Only now, since one that goes may take others with it.
    std::erase_if(timelines_, [](const auto& entry) { return entry.second.live.expired(); });
    for (auto& [stem, entry] : svgFiles_)
        if (stageFolder(entry.displayName) == stage)
            entry.file.reset();
    heldForStage_.erase(stage);
    // A clip takes a copy of its script's actions as it is compiled.
    std::erase_if(scripts_, [&](const auto& entry) {
        return stageFolder(scriptBlocks_.at(entry.first).where.file) == stage;
    });
    std::erase_if(preparing_, [&](const auto& entry) { return stageOf(entry.first) == stage; });
    std::erase_if(drawings_, [](const auto& entry) { return entry.second.art.expired(); });
}

void AssetStore::letGoOfUnused()
{
    // A timeline that goes lets go of those that it shows, which may then be unused in turn. A stage's go
    // when it is unloaded, and not before: the one kept for a retry is unused until it is played again.
    for (bool wentOne = true; wentOne;) {
        wentOne = false;
        for (auto& [name, compiled] : timelines_)
            if (compiled.kept && compiled.kept.use_count() == 1 && stageOf(name).empty()) {
                compiled.kept.reset();
                wentOne = true;
            }
    }
    std::erase_if(timelines_, [](const auto& entry) { return entry.second.live.expired(); });
    std::erase_if(drawings_, [](const auto& entry) { return entry.second.art.expired(); });
}

void AssetStore::holdUntilUnloaded(const std::string& stage, ArtPtr art)
{
    heldForStage_[stage].push_back(std::move(art));
}

void AssetStore::unloadAllBut(const std::string& kept)
{
    std::set<std::string> stages;
    for (const auto& [name, compiled] : timelines_)
        if (compiled.kept)
            if (std::string stage = stageOf(name); !stage.empty() && stage != kept)
                stages.insert(std::move(stage));
    for (const auto& [stem, entry] : svgFiles_)
        if (std::string stage = stageFolder(entry.displayName); entry.file && !stage.empty() && stage != kept)
            stages.insert(std::move(stage));
    for (const std::string& stage : stages)
        unload(stage);
    for (const auto& [key, drawing] : drawings_)
        if (kept.empty() || drawing.stage != kept)
            if (const ArtPtr art = drawing.art.lock())
                art->letGoOfCopies();
}

Timeline AssetStore::compile(const Block& block)
{
    if (block.kind == "clip")
        return compileClip(block, *this);
    if (block.kind == "puppet")
        return {.name = block.name, .rig = std::make_shared<Rig>(compileRig(block, *this))};
    if (block.kind != "picture")
        throw AssetError(block.where,
                         fmt::format("expected clip, picture or puppet, not \"{}\"", block.kind));
    const Size size = block.heading().size();
    const ArtPtr still = std::make_shared<Still>(graphics_, keep(compileClip(block, *this)), size);
    return {.name = block.name, .art = PlacedArt{still}, .size = size};
}

ArtPtr AssetStore::drawing(const std::string& name, const Palette& palette)
{
    if (!hasDrawing(name))
        throw AssetError(unknownSymbol(name));
    const auto [stem, id] = fileAndId(name);
    const SvgFile& file = *svgFile(stem);
    std::pair key{file.elements(id, palette), file.opacity(id)};
    SharedDrawing& shared = drawings_[key];
    if (ArtPtr art = shared.art.lock())
        return art;
    spendOnStep(false);
    try {
        ArtPtr art = graphics_.svg(key.first, key.second);
        shared = {art, stageOf(name)};
        if (step_)
            step_->made.push_back(art);
        return art;
    } catch (const std::runtime_error& error) {
        throw AssetError(file.where(id), error.what());
    }
}

ArtPtr AssetStore::tube(const Tube& tube)
{
    constexpr std::size_t tubesPerGeneration = 500;
    if (tubes_.size() >= tubesPerGeneration)
        olderTubes_ = std::exchange(tubes_, {});
    ArtPtr& art = tubes_[tube];
    if (!art) {
        const auto older = olderTubes_.find(tube);
        art = older != olderTubes_.end() ? older->second : graphics_.tube(tube);
    }
    return art;
}

const Timeline* AssetStore::script(const std::string& name)
{
    const auto block = scriptBlocks_.find(name);
    if (block == scriptBlocks_.end())
        return nullptr;
    if (!scripts_.contains(name))
        scripts_.emplace(name, compileScript(block->second));
    return &scripts_.at(name);
}

std::shared_ptr<const Timeline> AssetStore::symbol(const std::string& name, const Words& words,
                                                   const Palette& palette)
{
    if (!has(name))
        words.fail(unknownSymbol(name));
    if (palette.empty())
        return timeline(name);
    if (!blocks_.contains(name))
        return keep({.name = name, .art = PlacedArt{drawing(name, palette)}});
    auto dressed = std::make_shared<Rig>(rig(name, words));
    for (const auto& [color, value] : palette)
        dressed->setColor(color, value, words);
    return keep({.name = name, .rig = std::move(dressed)});
}

const Rig& AssetStore::rig(const std::string& name, const Words& words)
{
    const auto puppet = symbol(name, words);
    if (!puppet->rig)
        words.fail(fmt::format("\"{}\" is not a puppet", name));
    return *puppet->rig;
}

const Block& AssetStore::block(const std::string& name, const Words& words) const
{
    const auto found = blocks_.find(name);
    if (found == blocks_.end() || found->second.kind == "puppet")
        words.fail(fmt::format("there is no clip \"{}\"", name));
    return found->second;
}

} // namespace sorabi
