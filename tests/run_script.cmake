# Runs one script test in a fresh working folder with its own settings file.
#   $WORK in the script stands for the test's working folder.
#   "#> TEXT" lines name output lines that must appear, in that order.
#   "#! status N" names the exit status the run must end with (0 when absent).
#   "#! pdf FILE N" checks that FILE is a PDF document of N pages after the run.
#   "#>* TEXT" names an output line that starts with TEXT.
#   "#! setting KEY=VALUE" stores a value in the settings file before the first run.
#   "#! startup-file TEXT" runs a copy of the program whose folder holds a vantrel.ini of TEXT.
#   "#! file NAME TEXT" writes TEXT (with \r and \n escapes) to NAME in the working folder first.
#   "#! rerun" lines split the script into runs that share the settings file.
file(REMOVE_RECURSE ${WORKDIR})
file(MAKE_DIRECTORY ${WORKDIR})
file(READ ${SCRIPT} text)
string(REPLACE "$WORK" "${WORKDIR}" text "${text}")
# Semicolons would split CMake lists: carry them as a placeholder.
string(REPLACE ";" "<semicolon>" text "${text}")
string(REPLACE "#! rerun" ";" runs "${text}")

# Settings stored before the first run.
string(REGEX MATCHALL "#! setting [^\n]*" presets "${text}")
if(presets)
  set(ini "[Settings]\n")
  foreach(preset IN LISTS presets)
    string(REGEX REPLACE "^#! setting " "" preset "${preset}")
    string(REGEX REPLACE "=.*$" "" key "${preset}")
    string(REGEX REPLACE "^[^=]*=" "" value "${preset}")
    string(REPLACE " " "%20" key "${key}")
    string(APPEND ini "${key}=${value}\n")
  endforeach()
  file(WRITE ${WORKDIR}/settings.ini "${ini}")
endif()
# Fixture files.
string(REGEX MATCHALL "#! file [^\n]*" fixtures "${text}")
foreach(fixture IN LISTS fixtures)
  string(REGEX REPLACE "^#! file ([^ ]+) (.*)$" "\\1" name "${fixture}")
  string(REGEX REPLACE "^#! file ([^ ]+) (.*)$" "\\2" content "${fixture}")
  string(REPLACE "\\r" "\r" content "${content}")
  string(REPLACE "\\n" "\n" content "${content}")
  string(REPLACE "<semicolon>" ";" content "${content}")
  file(WRITE ${WORKDIR}/${name} "${content}")
endforeach()

# A program folder of the test's own, with a start-up file.
if(text MATCHES "#! startup-file ([^\n]*)")
  file(MAKE_DIRECTORY ${WORKDIR}/bin)
  file(COPY ${PROGRAM} DESTINATION ${WORKDIR}/bin)
  file(WRITE ${WORKDIR}/bin/vantrel.ini "[Vantrel]\r\n${CMAKE_MATCH_1}\r\n")
  get_filename_component(program_name ${PROGRAM} NAME)
  set(PROGRAM ${WORKDIR}/bin/${program_name})
endif()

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
    if(line MATCHES "^#! pdf ([^ ]+) ([0-9]+)$")
      set(pdf "${CMAKE_MATCH_1}")
      set(pages "${CMAKE_MATCH_2}")
      if(NOT EXISTS "${pdf}")
        message(FATAL_ERROR "run ${index} of ${SCRIPT}: ${pdf} was not written")
      endif()
      file(STRINGS "${pdf}" head LIMIT_COUNT 1)
      if(NOT head MATCHES "^%PDF")
        message(FATAL_ERROR "run ${index} of ${SCRIPT}: ${pdf} is not a PDF document")
      endif()
      file(STRINGS "${pdf}" page_lines REGEX "/Type */Page([^s]|$)")
      list(LENGTH page_lines count)
      if(NOT count EQUAL pages)
        message(FATAL_ERROR "run ${index} of ${SCRIPT}: ${pdf} has ${count} pages, expected ${pages}")
      endif()
    endif()
    set(prefix_only FALSE)
    if(line MATCHES "^#>\\* (.*)$")
      set(prefix_only TRUE)
    endif()
    if(line MATCHES "^#>\\*? (.*)$")
      string(REPLACE "<semicolon>" ";" want "${CMAKE_MATCH_1}")
      if(prefix_only)
        string(FIND "${rest}" "${want}" pos)
      else()
        string(FIND "${rest}" "${want}\n" pos)
      endif()
      if(pos EQUAL -1)
        message(FATAL_ERROR "run ${index} of ${SCRIPT}: missing output line <${want}>")
      endif()
      string(LENGTH "${want}" len)
      math(EXPR pos "${pos} + ${len}")
      string(SUBSTRING "${rest}" ${pos} -1 rest)
    endif()
  endforeach()
endforeach()
