# Runs a test program with a temporary folder of its own, and without a
# session runtime folder (so that what Qt keeps there goes to the temporary
# folder too), then fails when the program has left anything in it: every
# test removes what it writes, also when it fails. What its tests touch is
# recorded in a folder of its own, removed after it: the table's claims are
# checked on the tests' own runs, each in a program of its own.
#   cmake -DPROGRAM=<test program> -DFOLDER=<an unused folder> -P LeavesTheTemporaryFolder.cmake
file(REMOVE_RECURSE "${FOLDER}")
file(MAKE_DIRECTORY "${FOLDER}")
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=XDG_RUNTIME_DIR "TMPDIR=${FOLDER}"
                        "VEDUZ_TOUCH_RECORDS=${FOLDER}-touched" "${PROGRAM}"
                RESULT_VARIABLE result OUTPUT_FILE "${FOLDER}.log" ERROR_FILE "${FOLDER}.log")
file(GLOB_RECURSE left LIST_DIRECTORIES true RELATIVE "${FOLDER}" "${FOLDER}/*")
file(REMOVE_RECURSE "${FOLDER}" "${FOLDER}-touched")
if(left)
  list(JOIN left "\n  " listed)
  message(FATAL_ERROR "${PROGRAM} (ended with ${result}; its output in ${FOLDER}.log) left in its temporary folder:\n  ${listed}")
endif()
file(REMOVE "${FOLDER}.log")
message(STATUS "${PROGRAM} ended with ${result} and left its temporary folder empty")
