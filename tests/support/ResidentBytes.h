#pragma once

#include <cstddef>
#include <fstream>
#include <unistd.h>

namespace sorabi {

/// What the process holds resident now.
inline std::size_t residentBytes()
{
    std::size_t pages = 0;
    std::size_t resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * std::size_t(sysconf(_SC_PAGESIZE));
}

} // namespace sorabi
