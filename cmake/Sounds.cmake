# The target `sounds` renders every source under assets/sounds/ into an Ogg file (see docs/sounds.md).

set(SORABI_SOUND_DIR ${PROJECT_BINARY_DIR}/sounds CACHE PATH
    "Where the rendered sounds go. Builds that share the folder render each sound once.")
target_compile_definitions(sorabi_host INTERFACE SORABI_SOUND_DIR="${SORABI_SOUND_DIR}")

find_program(ABC2MIDI abc2midi REQUIRED)
find_program(FLUIDSYNTH fluidsynth REQUIRED)
find_program(SOX sox REQUIRED)
find_path(SORABI_SOUNDFONT_DIR FluidR3_GS.sf2 PATH_SUFFIXES share/sounds/sf2 share/soundfonts REQUIRED)

# The table is compiled in, rather than linked, so that a change elsewhere in the game renders nothing again.
file(GLOB renderer_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/render_sound/*)
list(APPEND renderer_sources ${PROJECT_SOURCE_DIR}/src/sound/SoundTable.cpp)
add_executable(render_sound ${renderer_sources})
target_include_directories(render_sound PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tools)
target_link_libraries(render_sound PRIVATE fmt::fmt)
target_precompile_headers(render_sound REUSE_FROM sorabi_headers)

file(GLOB_RECURSE sound_sources CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/assets/sounds/*.abc ${PROJECT_SOURCE_DIR}/assets/sounds/*.sound)
set(recordings)
foreach(source IN LISTS sound_sources)
    cmake_path(GET source STEM name)
    set(recording ${SORABI_SOUND_DIR}/${name}.ogg)
    add_custom_command(OUTPUT ${recording}
        COMMAND ${CMAKE_COMMAND} -DRENDERER=$<TARGET_FILE:render_sound> "-DRENDERER_SOURCES=${renderer_sources}"
            -DSOUNDFONT_DIR=${SORABI_SOUNDFONT_DIR} -DSOURCE=${source} -DRECORDING=${recording}
            -P ${CMAKE_CURRENT_LIST_DIR}/RenderSound.cmake
        DEPENDS ${source} ${renderer_sources} ${CMAKE_CURRENT_LIST_DIR}/RenderSound.cmake
        COMMENT "Rendering ${name}"
        VERBATIM)
    list(APPEND recordings ${recording})
endforeach()
add_custom_target(sounds ALL DEPENDS ${recordings})
