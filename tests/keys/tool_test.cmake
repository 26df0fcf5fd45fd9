# Runs the cenke-keys executable as a user would and checks its output and exit status.
function(run_tool expected_status expected_stdout expected_stderr_part)
  execute_process(COMMAND ${TOOL} ${ARGN}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL expected_status)
    message(FATAL_ERROR "cenke-keys ${ARGN}: exit ${status}, expected ${expected_status}\n${err}")
  endif()
  if(NOT "${out}" STREQUAL "${expected_stdout}")
    message(FATAL_ERROR "cenke-keys ${ARGN}: printed\n${out}\nexpected\n${expected_stdout}")
  endif()
  if(expected_stderr_part AND NOT err MATCHES "${expected_stderr_part}")
    message(FATAL_ERROR "cenke-keys ${ARGN}: stderr '${err}' lacks '${expected_stderr_part}'")
  endif()
endfunction()

run_tool(0 "7\t7\t\t\n＋\t7.00\t ＋\t\n5\t5\t\t\n＝\t12.00\t ＝\t G=12\n" "" --decimals 2 7 + 5 =)
run_tool(0 "8\t8\t\t\n÷\t8\t ÷\t\n0\t0.\t\t\n!\t错误！\t注意！被除数不能为0！\tMessageDialog\n＝\t8\t ÷\t\n" "" 8 ÷ 0 =)
run_tool(2 "" "unknown key 'plus'" 1 plus 2)
run_tool(2 "" "unknown option '--fast'" --fast 1)
run_tool(2 "" "unknown value 'HALF'" --rounding HALF 1)

# With no key arguments the keys come from standard input.
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/keys.txt "2 +\n3 =\n")
execute_process(COMMAND ${TOOL} --json INPUT_FILE ${CMAKE_CURRENT_BINARY_DIR}/keys.txt
  RESULT_VARIABLE status OUTPUT_VARIABLE out)
string(REGEX MATCHALL "\n" lines "${out}")
list(LENGTH lines count)
if(NOT status EQUAL 0 OR NOT count EQUAL 4 OR NOT out MATCHES "\"display\":\"5\"")
  message(FATAL_ERROR "cenke-keys --json from stdin: exit ${status}, output\n${out}")
endif()
