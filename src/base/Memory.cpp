#include "base/Memory.h"

#include "platform/PixelMemory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace sorabi {

void returnFreedMemory()
{
    pixelMemory::releaseSpares();
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace sorabi
