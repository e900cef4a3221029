# CTest runs each test program whole, split into shards that run side by side (gtest's
# GTEST_TOTAL_SHARDS and GTEST_SHARD_INDEX), rather than one process per test: a process of the
# sanitizer build takes a good part of a second to start and to check for leaks at its exit.
#
# Included by the top-level CMakeLists.txt, it defines vexlo_shard_tests(); run as a script after
# each link of a test program, it lists the program's tests and writes the program's CTest entries.

# Tests a shard takes before the program gets another shard, and the most shards of one program.
set(VEXLO_TESTS_PER_SHARD 12)
set(VEXLO_MAX_SHARDS 16)
# A program whose tests take long (they start processes of their own) gets a shard for about this
# many milliseconds of its tests, up to VEXLO_MAX_LONG_SHARDS shards.
set(VEXLO_SHARD_MS 6000)
set(VEXLO_MAX_LONG_SHARDS 48)
# What one test of a program takes, as measured (cmake/TestCosts.txt, written by scripts/test-timings
# --write-costs); a program it does not list takes this.
set(VEXLO_DEFAULT_TEST_MS 40)

if(CMAKE_SCRIPT_MODE_FILE)
  execute_process(
    COMMAND "${TEST_EXECUTABLE}" --gtest_list_tests
    WORKING_DIRECTORY "${TEST_WORKING_DIR}"
    TIMEOUT 60
    RESULT_VARIABLE result
    OUTPUT_VARIABLE listed
    ERROR_VARIABLE errors)
  if(NOT result EQUAL 0)
    file(REMOVE "${CTEST_FILE}")
    message(FATAL_ERROR "${TEST_EXECUTABLE} --gtest_list_tests failed (${result}):\n${listed}${errors}")
  endif()
  # Test lines are indented; disabled tests run in no shard.
  string(REGEX MATCHALL "\n  [^ \n#][^ \n]*" tests "\n${listed}")
  list(FILTER tests EXCLUDE REGEX "^\n  DISABLED_")
  list(LENGTH tests count)
  math(EXPR shards "(${count} + ${VEXLO_TESTS_PER_SHARD} - 1) / ${VEXLO_TESTS_PER_SHARD}")
  if(shards GREATER VEXLO_MAX_SHARDS)
    set(shards ${VEXLO_MAX_SHARDS})
  endif()
  # CTest starts the entries it has no times for by their COST, highest first: a fresh build folder
  # thus starts the long shards first instead of leaving them to the end of the step.
  set(test_ms ${VEXLO_DEFAULT_TEST_MS})
  if(EXISTS "${TEST_COSTS}")
    file(STRINGS "${TEST_COSTS}" measured REGEX "^${TEST_TARGET} [0-9]+$")
    if(measured)
      string(REGEX REPLACE "^[^ ]+ " "" test_ms "${measured}")
    endif()
  endif()
  math(EXPR long_shards "(${count} * ${test_ms} + ${VEXLO_SHARD_MS} - 1) / ${VEXLO_SHARD_MS}")
  if(long_shards GREATER VEXLO_MAX_LONG_SHARDS)
    set(long_shards ${VEXLO_MAX_LONG_SHARDS})
  endif()
  if(long_shards GREATER shards)
    set(shards ${long_shards})
  endif()
  if(shards GREATER count)
    set(shards ${count})
  endif()
  if(shards LESS 1)
    set(shards 1)
  endif()
  string(REPLACE "|" " " properties "${TEST_PROPERTIES}")
  # In seconds, as CTest records the times it measures.
  math(EXPR cost_ms "(${count} + ${shards} - 1) / ${shards} * ${test_ms}")
  math(EXPR cost_s "${cost_ms} / 1000")
  math(EXPR cost_frac "${cost_ms} % 1000")
  string(LENGTH "${cost_frac}" digits)
  if(digits EQUAL 1)
    set(cost_frac "00${cost_frac}")
  elseif(digits EQUAL 2)
    set(cost_frac "0${cost_frac}")
  endif()
  set(cost "${cost_s}.${cost_frac}")
  set(content "# Written by cmake/TestShards.cmake after the link of ${TEST_TARGET}: ${count} tests.\n")
  math(EXPR last "${shards} - 1")
  set(filter "")
  if(TEST_SERIAL)
    set(filter "[=[--gtest_filter=-${TEST_SERIAL}]=]")
    set(name "${TEST_TARGET}/serial")
    string(APPEND content "add_test([=[${name}]=] [=[${TEST_RUNNER}]=] [=[${TEST_EXECUTABLE}]=] 0 1 [=[--gtest_filter=${TEST_SERIAL}]=])\n")
    # The shards wait for it: it starts before every other entry.
    string(APPEND content "set_tests_properties([=[${name}]=] PROPERTIES WORKING_DIRECTORY [=[${TEST_WORKING_DIR}]=] COST 1000 ${properties})\n")
    set(properties "${properties} DEPENDS [=[${name}]=]")
  endif()
  foreach(i RANGE ${last})
    set(name "${TEST_TARGET}/${i}")
    string(APPEND content "add_test([=[${name}]=] [=[${TEST_RUNNER}]=] [=[${TEST_EXECUTABLE}]=] ${i} ${shards} ${filter})\n")
    string(APPEND content "set_tests_properties([=[${name}]=] PROPERTIES WORKING_DIRECTORY [=[${TEST_WORKING_DIR}]=] COST ${cost} ${properties})\n")
  endforeach()
  file(WRITE "${CTEST_FILE}" "${content}")
  return()
endif()

# vexlo_shard_tests(<target> [SERIAL <gtest filter>] [PROPERTIES <name> <value>...]): CTest entries
# <target>/<i>, one per shard, each run through scripts/test-shard, which names a failing test with
# a command that repeats it. The properties go to every shard. The tests SERIAL matches run in an
# entry <target>/serial of their own, before the shards start.
function(vexlo_shard_tests target)
  cmake_parse_arguments(S "" "SERIAL" "PROPERTIES" ${ARGN})
  # A list would split the command's argument: its items go as one word, joined by "|".
  string(REPLACE ";" "|" properties "${S_PROPERTIES}")
  set(ctest_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_shards.cmake")
  set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_include.cmake")
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND "${CMAKE_COMMAND}" -D "TEST_TARGET=${target}" -D "TEST_EXECUTABLE=$<TARGET_FILE:${target}>"
      -D "TEST_WORKING_DIR=${CMAKE_CURRENT_BINARY_DIR}" -D "CTEST_FILE=${ctest_file}"
      -D "TEST_RUNNER=${CMAKE_SOURCE_DIR}/scripts/test-shard" -D "TEST_PROPERTIES=${properties}"
      -D "TEST_SERIAL=${S_SERIAL}" -D "TEST_COSTS=${CMAKE_SOURCE_DIR}/cmake/TestCosts.txt"
      -P "${CMAKE_SOURCE_DIR}/cmake/TestShards.cmake"
    BYPRODUCTS "${ctest_file}"
    VERBATIM)
  # An edit of this file writes the entries anew.
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${CMAKE_SOURCE_DIR}/cmake/TestShards.cmake"
    "${CMAKE_SOURCE_DIR}/cmake/TestCosts.txt")
  file(WRITE "${include_file}"
    "if(EXISTS [=[${ctest_file}]=])\n"
    "  include([=[${ctest_file}]=])\n"
    "else()\n"
    "  add_test([=[${target}_NOT_BUILT]=] [=[${target}_NOT_BUILT]=])\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
endfunction()
