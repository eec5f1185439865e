# Cross-builds Kevora for 64-bit Windows with Debian's mingw-w64:
#   cmake -S . -B build-windows --toolchain cmake/mingw_w64_toolchain.cmake
# The posix-threads variant of the compiler is the one with std::thread and
# std::mutex, which GoogleTest needs. Everything is linked statically, so the
# game needs no DLL beyond Windows' own.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(KEVORA_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${KEVORA_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${KEVORA_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${KEVORA_MINGW_PREFIX}-windres)
set(CMAKE_OBJDUMP ${KEVORA_MINGW_PREFIX}-objdump)
set(CMAKE_STRIP ${KEVORA_MINGW_PREFIX}-strip)

set(CMAKE_FIND_ROOT_PATH /usr/${KEVORA_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# Tests run under Wine: the build folder's own wine-run (written when the project is
# configured) starts each Windows program in a private Wine prefix.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/wine-run)
