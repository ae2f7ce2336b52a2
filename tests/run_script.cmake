# Runs one script test in a fresh working folder with its own settings file.
#   $WORK in the script stands for the test's working folder.
#   "#> TEXT" lines name output lines that must appear, in that order.
#   "#! status N" names the exit status the run must end with (0 when absent).
#   "#! rerun" lines split the script into runs that share the settings file.
file(REMOVE_RECURSE ${WORKDIR})
file(MAKE_DIRECTORY ${WORKDIR})
file(READ ${SCRIPT} text)
string(REPLACE "$WORK" "${WORKDIR}" text "${text}")
# Semicolons would split CMake lists: carry them as a placeholder.
string(REPLACE ";" "<semicolon>" text "${text}")
string(REPLACE "#! rerun" ";" runs "${text}")

set(index 0)
foreach(run IN LISTS runs)
  math(EXPR index "${index} + 1")
  string(REPLACE "<semicolon>" ";" script_text "${run}")
  file(WRITE ${WORKDIR}/run${index}.vts "${script_text}")
  set(expected_status 0)
  if(run MATCHES "#! status ([0-9]+)")
    set(expected_status ${CMAKE_MATCH_1})
  endif()
  execute_process(
    COMMAND ${PROGRAM} --script ${WORKDIR}/run${index}.vts --settings ${WORKDIR}/settings.ini
    WORKING_DIRECTORY ${WORKDIR}
    RESULT_VARIABLE status
    OUTPUT_VARIABLE out
    ERROR_VARIABLE err
    TIMEOUT 100)
  message("--- run ${index}\n${out}")
  if(NOT status EQUAL expected_status)
    message("${err}")
    message(FATAL_ERROR "run ${index} of ${SCRIPT} ended with status ${status}, expected ${expected_status}")
  endif()
  # Expected output lines, in order.
  string(REPLACE "\n" ";" script_lines "${run}")
  set(rest "${out}")
  foreach(line IN LISTS script_lines)
    if(line MATCHES "^#> (.*)$")
      string(REPLACE "<semicolon>" ";" want "${CMAKE_MATCH_1}")
      string(FIND "${rest}" "${want}\n" pos)
      if(pos EQUAL -1)
        message(FATAL_ERROR "run ${index} of ${SCRIPT}: missing output line <${want}>")
      endif()
      string(LENGTH "${want}" len)
      math(EXPR pos "${pos} + ${len}")
      string(SUBSTRING "${rest}" ${pos} -1 rest)
    endif()
  endforeach()
endforeach()
