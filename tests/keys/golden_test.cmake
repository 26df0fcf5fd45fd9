# Replays a recorded stream of 3000 random keys (every one of the 32 keys, both selectors moved
# by their keys) through cenke-keys and compares the output byte for byte with the recorded
# text and --json outputs. A refactoring must leave both unchanged; after a deliberate change of
# behaviour, record them anew with
#   cmake -DTOOL=build/bin/cenke-keys -DDIR=tests/keys -DRECORD=ON -P tests/keys/golden_test.cmake
# and review the difference.
set(keys ${DIR}/golden_keys.txt)

function(compare_run expected)
  if(RECORD)
    set(actual ${DIR}/${expected})
  else()
    set(actual ${WORK}/${expected})
  endif()
  execute_process(COMMAND ${TOOL} ${ARGN} INPUT_FILE ${keys} OUTPUT_FILE ${actual}
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "cenke-keys ${ARGN} < ${keys}: exit ${status}")
  endif()
  if(NOT RECORD)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${actual} ${DIR}/${expected}
      RESULT_VARIABLE differs)
    if(differs)
      message(FATAL_ERROR "cenke-keys ${ARGN} < ${keys} no longer prints ${DIR}/${expected}:"
        " compare it with ${actual}")
    endif()
  endif()
endfunction()

compare_run(golden_keys.out)
compare_run(golden_keys.json --json --rounding UP --decimals 2)
