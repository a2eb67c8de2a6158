# What `cmake --install` puts under the prefix, and where the game looks for it: its data lies in
# share/sorabi, beside the bin/ of its program. Run from the build tree, it uses the build tree's folders.
set(install_program_dir bin)
set(install_data_dir share/sorabi)

file(RELATIVE_PATH data_from_program /${install_program_dir} /${install_data_dir})
set_property(SOURCE src/host/GameFolders.cpp PROPERTY COMPILE_DEFINITIONS
    SORABI_ASSET_DIR="${PROJECT_SOURCE_DIR}/assets" SORABI_SOUND_DIR="${SORABI_SOUND_DIR}"
    SORABI_DATA_FROM_PROGRAM="${data_from_program}")

install(TARGETS sorabi RUNTIME DESTINATION ${install_program_dir})

# Only what the game reads as it runs: drawings, timelines and clip scripts, the text files, the master
# database and the recordings, not their scores.
install(DIRECTORY assets/ DESTINATION ${install_data_dir}/assets
    FILES_MATCHING PATTERN "*.svg" PATTERN "*.clip" PATTERN "*.actions"
    PATTERN "sounds" EXCLUDE PATTERN "textfile" EXCLUDE)
install(DIRECTORY assets/textfile DESTINATION ${install_data_dir} FILES_MATCHING PATTERN "*.txt")
install(FILES ${master_database} DESTINATION ${install_data_dir})
install(FILES ${recordings} DESTINATION ${install_data_dir}/sounds)

# The desktop's menu entry and the icon, drawn once and also rendered at 256 x 256 for desktops without SVG.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(icon_png ${PROJECT_BINARY_DIR}/icons/sorabi.png)
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/icons)
add_custom_command(OUTPUT ${icon_png}
    COMMAND ${RSVG_CONVERT} --width 256 --height 256 --output ${icon_png} ${PROJECT_SOURCE_DIR}/desktop/sorabi.svg
    DEPENDS ${PROJECT_SOURCE_DIR}/desktop/sorabi.svg
    COMMENT "Rendering the icon"
    VERBATIM)
add_custom_target(icon ALL DEPENDS ${icon_png})
install(FILES desktop/sorabi.desktop DESTINATION share/applications)

# The software centre's description. Its screenshots are published on the game's home page.
set(SORABI_HOMEPAGE "https://sorabi.jp" CACHE STRING "The game's home page, which also holds its screenshots")
set(SORABI_APP_ID jp.sorabi.Sorabi)
set(metainfo ${PROJECT_BINARY_DIR}/${SORABI_APP_ID}.metainfo.xml)
configure_file(desktop/sorabi.metainfo.xml.in ${metainfo} @ONLY)
install(FILES ${metainfo} DESTINATION share/metainfo)
install(FILES desktop/sorabi.svg DESTINATION share/icons/hicolor/scalable/apps)
install(FILES ${icon_png} DESTINATION share/icons/hicolor/256x256/apps)
