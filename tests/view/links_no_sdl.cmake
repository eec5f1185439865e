# cmake -DPROGRAM=FILE -DOBJDUMP=TOOL -P links_no_sdl.cmake
# Fails if PROGRAM names SDL among the libraries the loader opens before main.
execute_process(COMMAND ${OBJDUMP} -p ${PROGRAM} OUTPUT_VARIABLE headers RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${OBJDUMP} could not read ${PROGRAM}")
endif()
string(REGEX MATCHALL "NEEDED +[^\n]+" needed "${headers}")
if(NOT needed MATCHES "libQt6Widgets")
    message(FATAL_ERROR "no Qt among the libraries ${PROGRAM} needs: the list was not read (${needed})")
endif()
if(needed MATCHES "SDL")
    message(FATAL_ERROR "${PROGRAM} is linked to SDL, which every start then loads: ${needed}")
endif()
