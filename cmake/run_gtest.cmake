# cmake -DEMULATOR=wine-run -DPROGRAM=tests.exe -P run_gtest.cmake
# Runs a GoogleTest program and passes only on its own report of success.
execute_process(COMMAND ${EMULATOR} ${PROGRAM} --gtest_brief=1
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
message("${out}${err}")

# The reason on a line of its own: CMake rewraps the text of a fatal error.
macro(fail reason)
    message("run_gtest: ${PROGRAM} ${reason}")
    message(FATAL_ERROR "failed")
endmacro()
if(NOT status STREQUAL "0")
    fail("exited with status ${status}")
endif()
if(out MATCHES "\\[  FAILED  \\]")
    fail("reported failed tests")
endif()
if(NOT out MATCHES "\\[  PASSED  \\] [1-9][0-9]* tests?\\.")
    fail("exited 0 but reported no passed test: it did not run")
endif()
