#pragma once

#include "runtime/assets/Script.h"
#include "runtime/assets/Timeline.h"

namespace sorabi {

/// A clip's statements sorted by kind, with its includes written out and its frames worked out.
struct Screenplay {
    struct Declaration {
        std::string name;
        std::vector<FrameRange> spans;
        /// What the actor is, and its starting values.
        Words words;
    };
    struct Key {
        std::string actor;
        FrameRange range;
        Words words;
    };

    int frames = 1;
    std::vector<Declaration> declarations;
    std::vector<Key> keys;
    std::map<int, std::string> labels;
    /// What is heard as the playhead enters a frame, in the order written.
    std::multimap<int, std::string> sounds;
    std::multimap<int, FrameAction> actions;
};

Screenplay readScreenplay(const Block& block, const AssetStore& store);

} // namespace sorabi
