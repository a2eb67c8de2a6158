# The standard headers that nearly every file needs, compiled once for all targets.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
add_library(sorabi_headers OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
target_link_libraries(sorabi_headers PUBLIC fmt::fmt)
target_precompile_headers(sorabi_headers PRIVATE
    <algorithm> <array> <chrono> <cmath> <filesystem> <functional> <map> <memory> <optional> <set> <span>
    <stdexcept> <string> <unordered_map> <variant> <vector> <fmt/format.h>)

# add_room(<name> [<library>...]) makes src/<name>/ the library sorabi_<name>, on top of the previous room.
function(add_room name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${name}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(sorabi_${name} STATIC ${sources} ${PROJECT_BINARY_DIR}/empty.cpp)
    target_include_directories(sorabi_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(sorabi_${name} PUBLIC fmt::fmt ${previous_room} PRIVATE ${ARGN})
    target_precompile_headers(sorabi_${name} REUSE_FROM sorabi_headers)
    set(previous_room sorabi_${name} PARENT_SCOPE)
endfunction()
