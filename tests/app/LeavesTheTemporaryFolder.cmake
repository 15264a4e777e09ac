# Runs a test program with a temporary folder of its own, and without a
# session runtime folder (so that what Qt keeps there goes to the temporary
# folder too), then fails when the program has left anything in it: every
# test removes what it writes, also when it fails.
#   cmake -DPROGRAM=<test program> -DFOLDER=<an unused folder> -P LeavesTheTemporaryFolder.cmake
file(REMOVE_RECURSE "${FOLDER}")
file(MAKE_DIRECTORY "${FOLDER}")
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=XDG_RUNTIME_DIR "TMPDIR=${FOLDER}" "${PROGRAM}"
                RESULT_VARIABLE result OUTPUT_FILE "${FOLDER}.log" ERROR_FILE "${FOLDER}.log")
file(GLOB_RECURSE left LIST_DIRECTORIES true RELATIVE "${FOLDER}" "${FOLDER}/*")
file(REMOVE_RECURSE "${FOLDER}")
if(left)
  list(JOIN left "\n  " listed)
  message(FATAL_ERROR "${PROGRAM} (ended with ${result}; its output in ${FOLDER}.log) left in its temporary folder:\n  ${listed}")
endif()
file(REMOVE "${FOLDER}.log")
message(STATUS "${PROGRAM} ended with ${result} and left its temporary folder empty")
