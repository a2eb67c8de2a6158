# The install folder of a game run from the build tree: the master database, next to the data files.
set(game_data_dir ${PROJECT_BINARY_DIR}/share/sorabi)
set(master_database ${game_data_dir}/sorabiDB_Master.db)
file(MAKE_DIRECTORY ${game_data_dir})
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets/textfile ${game_data_dir}/textfile SYMBOLIC)

add_executable(masterdb ${PROJECT_SOURCE_DIR}/tools/masterdb/main.cpp)
target_link_libraries(masterdb PRIVATE SQLite::SQLite3)
add_custom_command(OUTPUT ${master_database} COMMAND masterdb ${master_database} DEPENDS masterdb VERBATIM)
add_custom_target(game_data ALL DEPENDS ${master_database})
add_dependencies(sorabi_host game_data)

set_property(SOURCE src/host/DesktopFiles.cpp PROPERTY COMPILE_DEFINITIONS SORABI_GAME_DATA_DIR="${game_data_dir}")
