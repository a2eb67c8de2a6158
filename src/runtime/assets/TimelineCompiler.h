#pragma once

#include "runtime/assets/Timeline.h"

namespace sorabi {

/// Compiles a clip, or the contents of a picture, together with its row of the clip scripts if it has one.
Timeline compileClip(const Block& block, AssetStore& store);

/// A row of the clip scripts: a timeline with nothing but children's names and actions.
Timeline compileScript(const Block& block);

} // namespace sorabi
