#pragma once

#include "render_sound/Recipe.h"
#include "render_sound/Track.h"

namespace sorabi::render {

class Workshop;

/// Plays a recipe's score and layers together. `seed` decides all that is left to chance.
Track mixLayers(const Recipe& recipe, const Workshop& workshop, unsigned seed);

} // namespace sorabi::render
