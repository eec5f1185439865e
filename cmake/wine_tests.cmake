# Tests of the Windows build run under Wine, through the emulator that the toolchain
# file names. Wine's own failures are quiet: a program it cannot run (a 32-bit one
# under wine64, say) prints nothing and still exits 0. A test program therefore
# passes only by saying so.

set(KEVORA_WINE_RUN ${CMAKE_BINARY_DIR}/wine-run)
set(KEVORA_WINE_BUILD_DIR ${CMAKE_BINARY_DIR})
configure_file(${CMAKE_CURRENT_LIST_DIR}/wine_run.in ${KEVORA_WINE_RUN} @ONLY
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# kevora_add_wine_gtest(NAME name TARGET target): the GoogleTest program `target` as
# one test, passing only when it exits 0 and reports at least one passed test and
# no failed one.
function(kevora_add_wine_gtest)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "NAME;TARGET" "")
    add_test(NAME ${arg_NAME}
        COMMAND ${CMAKE_COMMAND} -DEMULATOR=${KEVORA_WINE_RUN} -DPROGRAM=$<TARGET_FILE:${arg_TARGET}>
                -P ${PROJECT_SOURCE_DIR}/cmake/run_gtest.cmake)
endfunction()

# The one Wine prefix of a test run that Wine makes itself (the wine.prefix test):
# every other prefix of the run is a copy of it (tests/wine/copy_prefix.sh).
set(KEVORA_WINE_TEMPLATE ${CMAKE_BINARY_DIR}/wine-template)

# kevora_wine_tests_set_environment([TEST...]): the tests named, or every test so far
# in the calling directory, start with no locale at all, as on a machine where none
# is set, so that a Windows test passes only where its runner sets the one Wine
# needs; and they make their Wine prefixes as copies of the run's own. Called by
# kevora_wine_tests_share_server().
function(kevora_wine_tests_set_environment)
    set(tests ${ARGN})
    if(NOT tests)
        get_property(tests DIRECTORY PROPERTY TESTS)
    endif()
    foreach(test IN LISTS tests)
        set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT_MODIFICATION
            LANG=unset: LANGUAGE=unset: LC_ALL=unset: LC_CTYPE=unset: LC_MESSAGES=unset:)
        if(NOT test MATCHES "^wine\\.prefix")
            set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT_MODIFICATION
                KEVORA_WINE_TEMPLATE=set:${KEVORA_WINE_TEMPLATE})
            set_property(TEST ${test} APPEND PROPERTY FIXTURES_REQUIRED wine_prefix)
        endif()
    endforeach()
endfunction()

# kevora_wine_tests_share_server(): every test so far in the calling directory runs
# with this build's wineserver already up. Call it at the end of a directory's tests.
function(kevora_wine_tests_share_server)
    get_property(tests DIRECTORY PROPERTY TESTS)
    foreach(test IN LISTS tests)
        if(NOT test MATCHES "^wine\\.(server|prefix)")
            set_property(TEST ${test} APPEND PROPERTY FIXTURES_REQUIRED wine_server)
        endif()
    endforeach()
    kevora_wine_tests_set_environment()
endfunction()
