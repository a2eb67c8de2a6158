#pragma once

#include <malloc.h>

namespace sorabi {

/// The megabytes that the heap holds in use, or 0 under an allocator that does not say, as the sanitizers'
/// do.
inline double heapInUse()
{
    return double(mallinfo2().uordblks) / (1 << 20);
}

} // namespace sorabi
