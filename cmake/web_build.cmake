# The browser build, included by the top-level CMakeLists.txt under emscripten.

include(cmake/core_libraries.cmake)
add_subdirectory(tools)
# emscripten turns a throw into an abort unless asked. The tools catch what they
# throw, as on every other platform; the core and the page's game neither throw nor
# catch, and without the exception support every call of theirs that might throw
# would go out to JavaScript and back.
foreach(target kevora_replay_lib kevora-replay kevora-replay-batch)
    target_compile_options(${target} PRIVATE -fexceptions)
endforeach()
# node gets the files and standard input as they are; the wasm goes inside the .js,
# since emscripten's loader would otherwise fetch() it, which node cannot do. The
# tools are linked at -O1: their code comes compiled at the build's -O3 either way,
# and the wasm optimiser of an -O3 link took about 10 s a tool, where the browser
# suite's replays under node ran no slower without it (41 s both ways).
foreach(tool kevora-replay kevora-replay-batch)
    target_link_options(${tool} PRIVATE -fexceptions -sENVIRONMENT=node -sNODERAWFS=1 -sSINGLE_FILE=1 -sEXIT_RUNTIME=1 -O1)
endforeach()
add_subdirectory(web)

# node's test runner drives Chromium against the site, and kevora-replay under node
# is held against the Linux one.
if(BUILD_TESTING)
    add_subdirectory(tests/web)
endif()

include(${CMAKE_CURRENT_LIST_DIR}/check_core_libraries.cmake)
