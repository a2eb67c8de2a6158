#pragma once

#include "host/TemporaryFolder.h"
#include "support/RuntimeFixture.h"

#include <fstream>

namespace sorabi {

/// An asset folder holding the given clips and scripts, and the drawings `t.square` (20 x 20, centred, red
/// unless `--paint` is given) and `t.ring` (a hollow circle of radius 40).
struct AssetFolder {
    explicit AssetFolder(const std::string& clips)
    {
        std::ofstream(folder.path() / "t.clip") << clips;
        std::ofstream(folder.path() / "t.svg") << R"svg(<svg xmlns="http://www.w3.org/2000/svg">
            <rect id="square" x="-10" y="-10" width="20" height="20" fill="var(--paint, #f00)"/>
            <circle id="ring" r="40" fill="none" stroke="#000" stroke-width="10"/>
            </svg>)svg";
    }

    TemporaryFolder folder;
};

/// The runtime on such a folder.
struct AssetScene : AssetFolder, RuntimeFixture {
    explicit AssetScene(const std::string& clips) : AssetFolder(clips), RuntimeFixture(folder.path()) {}

    Clip& place(std::string_view symbol) { return runtime.root().addChild(runtime.library().create(symbol)); }

    Argb colorAt(int x, int y)
    {
        runtime.draw();
        return runtime.screen().colorAt(x, y);
    }
};

} // namespace sorabi
