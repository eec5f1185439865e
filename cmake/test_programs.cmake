# How the test programs are compiled, the same in every build that has them.
#
# A test program's own code takes its build seconds to optimise and its run next to
# nothing, so it is compiled without optimisation, in half the time (a third less
# under the sanitizers' checks); the game's libraries it tests keep the build's. So
# does the code whose runs are long: the fuzz targets, which run as many inputs as
# they can in their time, the soaks, and the helpers the tests share, which make the
# big fixtures. Unoptimised, the long soak took 74 s rather than 15 under the
# sanitizers, and making a 100 MB sound file 22 s rather than 3.
#
# Qt's headers cost a test file seconds to parse before its first line: the test
# programs on Qt Widgets reuse headers precompiled once. A precompiled header holds
# to the optimisation it was made with, so the unoptimised programs reuse ones
# precompiled without it, and the optimised ones those of the desktop front end's
# library.
#
# In the build that fuzzes, the fuzzer's coverage hooks go only where a fuzz target
# runs: the game's libraries and the fuzz targets themselves. A test program's own
# code carried them for nothing, a quarter of its compile time. The optimised Qt
# programs keep them, since they reuse the front end's precompiled headers, which
# hold to the hooks they were made with.
#
# Qt's code generator runs only for the programs with something to generate from:
# for the others, those on Qt as much as those without, it compiled an empty file,
# most of a second each on the precompiled headers.
#
# The files of one test program are compiled together, a few to a unit: each file
# alone parsed GoogleTest's headers again.

# kevora_target_links(TARGET PATTERN RESULT): whether TARGET links, itself or through
# the project's libraries, a library whose name matches PATTERN.
function(kevora_target_links target pattern result)
    set(links FALSE)
    get_target_property(libraries ${target} LINK_LIBRARIES)
    get_target_property(interface ${target} INTERFACE_LINK_LIBRARIES)
    foreach(library IN LISTS libraries interface)
        if(library MATCHES "${pattern}")
            set(links TRUE)
        elseif(TARGET ${library} AND NOT library MATCHES "::")
            kevora_target_links(${library} "${pattern}" links)
        endif()
        if(links)
            break()
        endif()
    endforeach()
    set(${result} ${links} PARENT_SCOPE)
endfunction()

# kevora_targets_below(DIRECTORY RESULT): the targets made in DIRECTORY and below.
function(kevora_targets_below directory result)
    get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
    get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
    foreach(subdirectory IN LISTS subdirectories)
        kevora_targets_below(${subdirectory} more)
        list(APPEND targets ${more})
    endforeach()
    set(${result} ${targets} PARENT_SCOPE)
endfunction()

# Where the unoptimised programs' Qt headers are precompiled (tests/support): a unit
# with no code, linked to Qt Widgets alone, so that its definitions are a subset of
# every user's.
set(KEVORA_QT_TEST_HEADERS kevora_qt_test_headers)

# kevora_needs_moc(TARGET RESULT): whether a source of TARGET, or the header of the
# same name beside it, declares what Qt's code generator makes code for.
function(kevora_needs_moc target result)
    get_target_property(sources ${target} SOURCES)
    get_target_property(folder ${target} SOURCE_DIR)
    set(${result} FALSE PARENT_SCOPE)
    foreach(source IN LISTS sources)
        cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${folder})
        cmake_path(REPLACE_EXTENSION source LAST_ONLY .h OUTPUT_VARIABLE header)
        foreach(file IN ITEMS ${source} ${header})
            if(EXISTS ${file})
                file(STRINGS ${file} declarations REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE|Q_PLUGIN_METADATA")
                if(declarations)
                    set(${result} TRUE PARENT_SCOPE)
                    return()
                endif()
            endif()
        endforeach()
    endforeach()
endfunction()

function(kevora_test_program_is_optimised target result)
    get_target_property(folder ${target} SOURCE_DIR)
    if(folder MATCHES "/tests/(fuzz|soak|support)$" AND NOT target STREQUAL KEVORA_QT_TEST_HEADERS)
        set(${result} TRUE PARENT_SCOPE)
    else()
        set(${result} FALSE PARENT_SCOPE)
    endif()
endfunction()

# kevora_compile_test_programs(DIRECTORY...): the settings above for every program
# and library made in those folders and below (their own code; a library of the
# game's that a test folder brings in keeps the game's settings).
function(kevora_compile_test_programs)
    foreach(directory IN LISTS ARGN)
        kevora_targets_below(${directory} targets)
        foreach(target IN LISTS targets)
            get_target_property(type ${target} TYPE)
            get_target_property(folder ${target} SOURCE_DIR)
            string(FIND "${folder}/" "${directory}/" at)
            if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|OBJECT_LIBRARY)$" OR NOT at EQUAL 0)
                continue()
            endif()
            kevora_test_program_is_optimised(${target} optimised)
            if(NOT optimised)
                target_compile_options(${target} PRIVATE -O0)
            endif()
            kevora_target_links(${target} "^Qt6::" uses_qt)
            kevora_target_links(${target} "^Qt6::Widgets$" uses_widgets)
            set(reuses_front_end_headers FALSE)
            if(type STREQUAL EXECUTABLE AND uses_widgets)
                if(optimised)
                    target_precompile_headers(${target} REUSE_FROM kevora_view)
                    set(reuses_front_end_headers TRUE)
                else()
                    target_precompile_headers(${target} REUSE_FROM ${KEVORA_QT_TEST_HEADERS})
                endif()
            endif()
            if(KEVORA_FUZZ AND NOT folder MATCHES "/tests/fuzz$" AND NOT reuses_front_end_headers)
                target_compile_options(${target} PRIVATE -fno-sanitize=fuzzer-no-link)
            endif()
            if(uses_qt)
                kevora_needs_moc(${target} needs_moc)
            endif()
            if(NOT uses_qt OR NOT needs_moc)
                set_target_properties(${target} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
            endif()
            set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
        endforeach()
    endforeach()
endfunction()
