# Renders SOURCE into RECORDING, unless the stamp beside it shows that some build has already done so from the
# same source with the same renderer.

set(fingerprint)
foreach(input IN LISTS SOURCE RENDERER_SOURCES)
    file(SHA1 ${input} hash)
    string(SHA1 fingerprint "${fingerprint}${hash}")
endforeach()

cmake_path(GET RECORDING PARENT_PATH folder)
cmake_path(GET RECORDING STEM name)
set(stamp ${folder}/stamps/${name})
if(EXISTS ${RECORDING} AND EXISTS ${stamp})
    file(READ ${stamp} rendered)
    if(rendered STREQUAL fingerprint)
        return()
    endif()
endif()

file(MAKE_DIRECTORY ${folder})
file(REMOVE ${stamp})
execute_process(COMMAND ${RENDERER} ${SOUNDFONT_DIR} ${SOURCE} ${RECORDING} COMMAND_ERROR_IS_FATAL ANY)
file(WRITE ${stamp} ${fingerprint})
