# The headers of the current source folder, included by their path below
# src/ ("platform/gdi/PrinterDC.h"), for `target` and the targets linking it
# and for no other: the folder is linked into an include directory of the
# target's own in the build tree, so that a header of a library the target
# does not link is not found.
function(veduz_headers target)
  file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
  set(root ${CMAKE_BINARY_DIR}/include/${target})
  get_filename_component(parent ${root}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${root})
endfunction()

# One static library per source folder; dependencies are named by the caller
# and must point down the layer order only (tests/layers checks the includes).
function(veduz_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(${name} STATIC ${sources})
  veduz_headers(${name})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# One test executable per test folder, registered with ctest. Its tests
# record the controls they touch (tests/support/TouchedControls.h) for the
# check of the table of controls, which runs after them (the fixture
# touched_controls); relinking drops the program's old records.
function(veduz_test name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_executable(${name} ${sources})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_link_libraries(${name} PRIVATE test_support ${ARG_DEPS})
  target_compile_definitions(${name} PRIVATE
    VEDUZ_SOURCE_DIR="${CMAKE_SOURCE_DIR}" VEDUZ_APP_DIR="${VEDUZ_APP_DIR}")
  add_custom_command(TARGET ${name} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${CMAKE_BINARY_DIR}/tests/touched/${name})
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" FIXTURES_SETUP touched_controls)
endfunction()

# A fuzz harness: sources defining LLVMFuzzerTestOneInput for one reader of
# outside input. Normally linked with the replay driver (tests/fuzz) into a
# test that runs the harness over every file under the CORPUS folders: the seeds and
# each input that once failed, kept there so that a fixed fault stays fixed.
# With VEDUZ_FUZZ (clang) it is built as the libFuzzer fuzzer instead:
#   CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DVEDUZ_FUZZ=ON
#   cmake --build build-fuzz --target NAME
#   ASAN_OPTIONS=detect_leaks=0 build-fuzz/tests/NAME -max_total_time=600 COPY_OF_CORPUS
# (the font libraries keep their caches to the end, which the leak check
# would report).
function(veduz_fuzz_replay name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;CORPUS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  if(VEDUZ_FUZZ)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer,address)
  else()
    target_link_libraries(${name} PRIVATE fuzz_replay)
    add_test(NAME ${name} COMMAND ${name} ${ARG_CORPUS})
    set_tests_properties(${name} PROPERTIES TIMEOUT 120 ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  endif()
endfunction()
