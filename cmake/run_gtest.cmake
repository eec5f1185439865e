# cmake -DEMULATOR=wine-run -DPROGRAM=tests.exe -P run_gtest.cmake
# Runs a GoogleTest program and passes only on its own report of success.
execute_process(COMMAND ${EMULATOR} ${PROGRAM} --gtest_brief=1
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
message("${out}${err}")
if(NOT status STREQUAL "0")
    message(FATAL_ERROR "${PROGRAM} exited with status ${status}")
endif()
if(out MATCHES "\\[  FAILED  \\]")
    message(FATAL_ERROR "${PROGRAM} reported failed tests")
endif()
if(NOT out MATCHES "\\[  PASSED  \\] [1-9][0-9]* tests?\\.")
    message(FATAL_ERROR "${PROGRAM} exited 0 but reported no passed test: it did not run")
endif()
