/*
 * Counts frames in a per-frame callback and once a second writes that number, with the size of the
 * display tree, into its own text.
 */
#include "app/FrameMonitor.h"

#include "runtime/Runtime.h"

#include <fmt/format.h>

namespace sorabi {
namespace {

constexpr TextStyle readOut{.box = {280, 36}, .size = 22, .outlineColor = 0xffffffff, .outlineWidth = 3};

int countObjects(const DisplayObject& object)
{
    int count = 1;
    for (const auto& child : object.children())
        count += countObjects(*child);
    return count;
}

} // namespace

FrameMonitor::FrameMonitor(Runtime& runtime) : TextField(runtime.graphics(), readOut)
{
    setName("FrameMonitor");
    counting_ = runtime.onFrame([this] { ++frames_; });
    reporting_ = runtime.every(std::chrono::seconds{1}, [this, &runtime] {
        // The exchange empties the counter as it is read, so each report covers one interval.
        setText(fmt::format("{} fps  {} objects", std::exchange(frames_, 0), countObjects(runtime.root())));
    });
}

} // namespace sorabi
