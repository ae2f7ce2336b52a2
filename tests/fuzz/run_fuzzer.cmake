# Runs one fuzz target for a fixed number of inputs over a fresh copy of its seed corpus.
#   cmake -DFUZZER=<program> -DSEEDS=<seed folder> -DWORKDIR=<scratch folder> -DRUNS=<n> -P run_fuzzer.cmake
# New inputs the fuzzer finds go into WORKDIR/corpus; a crashing input is kept in WORKDIR.
foreach(var FUZZER SEEDS WORKDIR RUNS)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "run_fuzzer.cmake needs -D${var}=...")
  endif()
endforeach()

file(REMOVE_RECURSE ${WORKDIR})
file(MAKE_DIRECTORY ${WORKDIR})
file(COPY ${SEEDS}/ DESTINATION ${WORKDIR}/corpus)

execute_process(
  COMMAND ${FUZZER} -runs=${RUNS} -max_len=4096 -timeout=10 -rss_limit_mb=2048
          -artifact_prefix=${WORKDIR}/ ${WORKDIR}/corpus
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${FUZZER} failed (${result}); the input that failed is in ${WORKDIR}")
endif()
