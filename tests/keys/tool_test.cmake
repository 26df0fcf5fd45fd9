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

# Conversion mode: the rows start at 1 and its conversion, then follow every key.
run_tool(0 "2\t2\t米(m)\t6.5616798\t英尺(ft)\n5\t25\t米(m)\t82.0209975\t英尺(ft)\n" ""
  --convert 长度换算 "米(m)" "英尺(ft)" 2 5)
run_tool(0 "4\t4\t公顷(ha)\t60\t市亩\n" "" --convert 面积换算 "公顷(ha)" 市亩 4)
run_tool(2 "" "unknown unit '米'" --convert 长度换算 米 "英尺(ft)" 2)
run_tool(2 "" "unknown category '体积换算'" --convert 体积换算 "米(m)" "英尺(ft)" 2)
run_tool(2 "" "--convert needs CATEGORY SOURCE TARGET" --convert 长度换算 "米(m)")

# --units lists every unit of every category, one per line.
execute_process(COMMAND ${TOOL} --units RESULT_VARIABLE status OUTPUT_VARIABLE out)
string(REGEX MATCHALL "\n" lines "${out}")
list(LENGTH lines count)
if(NOT status EQUAL 0 OR NOT count EQUAL 32 OR NOT out MATCHES "^长度换算\t1\t公里\\(km\\)\n"
   OR NOT out MATCHES "\n面积换算\t13\t平方英寸\\(sq in\\)\n$")
  message(FATAL_ERROR "cenke-keys --units: exit ${status}, ${count} lines\n${out}")
endif()

# With no key arguments the keys come from standard input.
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/keys.txt "2 +\n3 =\n")
execute_process(COMMAND ${TOOL} --json INPUT_FILE ${CMAKE_CURRENT_BINARY_DIR}/keys.txt
  RESULT_VARIABLE status OUTPUT_VARIABLE out)
string(REGEX MATCHALL "\n" lines "${out}")
list(LENGTH lines count)
if(NOT status EQUAL 0 OR NOT count EQUAL 4 OR NOT out MATCHES "\"display\":\"5\"")
  message(FATAL_ERROR "cenke-keys --json from stdin: exit ${status}, output\n${out}")
endif()

# --tape prints the paper tape after the key lines, --tape-only the tape alone; a blank line
# follows AC.
set(tape_lines "                   7 ＋\n                   5 ＝\n2 5/4          12.00 ✱\n                     AC\n\n")
run_tool(0 "7\t7\t\t\n＋\t7.00\t ＋\t\n5\t5\t\t\n＝\t12.00\t ＝\t G=12\nAC\t0.\t\t\n${tape_lines}" ""
  --decimals 2 --tape 7 + 5 = AC)
run_tool(0 "${tape_lines}" "" --tape-only --decimals 2 7 + 5 = AC)
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/tape-keys.txt "7 + 5 = AC\n")
execute_process(COMMAND ${TOOL} --tape-only --decimals 2
  INPUT_FILE ${CMAKE_CURRENT_BINARY_DIR}/tape-keys.txt RESULT_VARIABLE status OUTPUT_VARIABLE out)
if(NOT status EQUAL 0 OR NOT "${out}" STREQUAL "${tape_lines}")
  message(FATAL_ERROR "cenke-keys --tape-only from stdin: exit ${status}, output\n${out}")
endif()

# --capital writes each amount as a cheque does, one line each; a rounded one gets a note.
run_tool(0 "人民币壹仟肆佰零玖元伍角
人民币陆仟零柒元壹角肆分
人民币壹仟陆佰捌拾元零叁角贰分
人民币壹拾万柒仟元零伍角叁分
人民币壹万陆仟肆佰零玖元零贰分
人民币叁佰贰拾伍元零肆分
人民币壹拾伍元整
人民币壹拾万元整
人民币壹亿贰仟叁佰肆拾伍万陆仟柒佰捌拾玖元零壹分
人民币负壹佰元整
人民币零元整
" "" --capital 1409.50 6007.14 1680.32 107000.53 16409.02 325.04 15 100000 123456789.01 -100 0)
run_tool(0 "人民币壹元零壹分\n" "'1.005' rounded to 1.01" --capital 1.005)
run_tool(2 "" "'12元' is not a number" --capital 5 12元)
run_tool(2 "" "'1e\\+15' is too large: more than 15 digits before the point" --capital 1e+15)
run_tool(2 "" "--capital needs at least one NUMBER" --capital)
run_tool(2 "" "--capital takes no option for replaying keys" --capital --decimals 2 5)
