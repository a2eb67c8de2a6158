/*
 * Passes requests for symbols on to the asset store, which the library owns, and turns the
 * timelines it gets back into clips and pictures.
 */
#include "runtime/Library.h"

#include "runtime/assets/AssetStore.h"

namespace sorabi {

Library::Library(Graphics& graphics, const std::filesystem::path& assetFolder)
    : graphics_(graphics), store_(std::make_unique<AssetStore>(graphics, assetFolder))
{
}

// Must stand where AssetStore is a complete type, since the header only declares it and the
// unique_ptr deletes it here.
Library::~Library() = default;

bool Library::has(std::string_view symbol)
{
    return store_->has(std::string(symbol));
}
std::shared_ptr<Clip> Library::create(std::string_view symbol)
{
    return Clip::create(timeline(symbol));
}
std::shared_ptr<const Timeline> Library::timeline(std::string_view symbol)
{
    return store_->timeline(std::string(symbol));
}
bool Library::prepare(std::string_view symbol, int drawings)
{
    return store_->prepare(std::string(symbol), drawings);
}
std::vector<std::string> Library::symbols()
{
    return store_->symbols();
}
const Timeline* Library::script(std::string_view symbol)
{
    return store_->script(std::string(symbol));
}
void Library::unloadStage(std::string_view symbol)
{
    store_->unload(store_->stageOf(std::string(symbol)));
}
void Library::unloadStages(std::string_view kept)
{
    // Without a name there is no stage to look up, and the store gets an empty one.
    store_->unloadAllBut(kept.empty() ? std::string{} : store_->stageOf(std::string(kept)));
}
void Library::letGoOfUnused()
{
    store_->letGoOfUnused();
}
std::vector<std::string> Library::check()
{
    return store_->check();
}

// An unknown name and a symbol without a size both give none. The size is cut to whole units, so
// 99.5 becomes 99.
std::optional<BitmapData> Library::picture(std::string_view symbol)
{
    const auto found = has(symbol) ? timeline(symbol) : nullptr;
    if (!found || !found->size)
        return std::nullopt;
    return BitmapData(int(found->size->width), int(found->size->height), found->art->art, found->name);
}

} // namespace sorabi
