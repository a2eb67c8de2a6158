#include "base/Memory.h"

#include "platform/PixelMemory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace sorabi {
namespace {

#if defined(__GLIBC__)
/// Blocks from this size up are mapped by themselves, as pixels are. The heap's own rule raises the size to
/// that of the largest block let go so far, so that after a stage's drawings have been read the next ones of
/// their size are carved from the heap, and the holes that they leave when the stage goes stay resident,
/// filled here and there by what comes after.
constexpr int mappedFrom = 128 * 1024;

/// For the whole process, from its start.
[[maybe_unused]] const bool largeBlocksMapped = mallopt(M_MMAP_THRESHOLD, mappedFrom) == 1;
#endif

} // namespace

void returnFreedMemory()
{
    pixelMemory::releaseSpares();
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace sorabi
