# The Windows build, included by the top-level CMakeLists.txt when cross-building.
if(NOT CMAKE_SYSTEM_PROCESSOR STREQUAL x86_64)
    # wine64 runs no 32-bit program, and says nothing when it refuses one.
    message(FATAL_ERROR "Kevora's Windows build is x86_64 only; use cmake/mingw_w64_toolchain.cmake")
endif()

# The core, as on every platform, and the tools built on it.
include(cmake/core_libraries.cmake)
add_subdirectory(tools)
if(EXISTS ${PROJECT_SOURCE_DIR}/win32/CMakeLists.txt)
    add_subdirectory(win32)
endif()
if(TARGET kevora)
    add_subdirectory(packaging/windows)
endif()

# The tests run under Wine, on GoogleTest built from the sources Debian ships
# (libgtest-dev) with the same compiler.
if(BUILD_TESTING)
    include(${CMAKE_CURRENT_LIST_DIR}/wine_tests.cmake)
    set(KEVORA_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's sources")
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
    add_subdirectory(${KEVORA_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
    # Compiled without optimisation, as the test programs are: optimised, its one
    # big unit was the build's longest at 13 s, for a speed no test needs.
    foreach(library gtest gtest_main)
        target_compile_options(${library} PRIVATE -O0)
    endforeach()

    include(${CMAKE_CURRENT_LIST_DIR}/test_programs.cmake)
    set(test_folders support wine rules scripts scores sound forms play)
    if(EXISTS ${PROJECT_SOURCE_DIR}/tests/win32/CMakeLists.txt)
        list(APPEND test_folders win32)
    endif()
    foreach(folder IN LISTS test_folders)
        add_subdirectory(tests/${folder})
    endforeach()
    list(TRANSFORM test_folders PREPEND ${PROJECT_SOURCE_DIR}/tests/)
    kevora_compile_test_programs(${test_folders})
    add_subdirectory(bench)
endif()

include(${CMAKE_CURRENT_LIST_DIR}/check_core_libraries.cmake)
