#include "base/Memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace sorabi {

void returnFreedMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace sorabi
