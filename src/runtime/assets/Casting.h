#pragma once

#include "runtime/assets/Script.h"
#include "runtime/assets/Timeline.h"

namespace sorabi {

/// What an actor's declaration says besides its starting values.
struct Casting {
    /// Null for a text.
    std::shared_ptr<const Timeline> symbol;
    Palette palette;
    /// The words that are left: the starting values.
    Words rest;
};

/// Reads what the actor is and the options that only a declaration can have, and sets `actor` up with them.
Casting readCasting(Words words, Actor& actor, AssetStore& store);

} // namespace sorabi
