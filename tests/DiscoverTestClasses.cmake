# Run after a test executable is linked: asks it for its test classes ("-list-classes") and
# writes one ctest entry per class, "<ROOM>.<Class>", labelled with its room and its layer
# ("layer:<LAYER>"), into TESTS_FILE, which the room's test file includes. Variables:
# EXECUTABLE, ROOM, LAYER, TIMEOUT, CLASS_TIMEOUTS (the time limits of some classes,
# "Class=seconds" separated by commas), WORKING_DIRECTORY, OUTPUT_DIR,
# TESTS_FILE, and FIXTURES: the fixtures every class requires, separated by commas (the
# programs that ctest builds first, see storiola_add_test's NEEDS).

execute_process(
  COMMAND "${EXECUTABLE}" -list-classes
  OUTPUT_VARIABLE _output
  ERROR_VARIABLE _errors
  RESULT_VARIABLE _result
  TIMEOUT 60)
if(NOT _result EQUAL 0)
  message(FATAL_ERROR "${EXECUTABLE} -list-classes failed (${_result}):\n${_errors}")
endif()

string(REPLACE "\n" ";" _classes "${_output}")
set(_fixtures "")
if(FIXTURES)
  string(REPLACE "," ";" _fixtures "${FIXTURES}")
  set(_fixtures "  FIXTURES_REQUIRED [==[${_fixtures}]==]\n")
endif()
set(_content "# Made by DiscoverTestClasses.cmake from ${EXECUTABLE} -list-classes.\n")
set(_count 0)
foreach(_class IN LISTS _classes)
  string(STRIP "${_class}" _class)
  if(_class STREQUAL "")
    continue()
  endif()
  set(_name "${ROOM}.${_class}")
  set(_timeout ${TIMEOUT})
  if(CLASS_TIMEOUTS MATCHES "(^|,)${_class}=([0-9]+)")
    set(_timeout ${CMAKE_MATCH_2})
  endif()
  string(APPEND _content
    "add_test([==[${_name}]==] [==[${EXECUTABLE}]==] -class [==[${_class}]==])\n"
    "set_tests_properties([==[${_name}]==] PROPERTIES\n"
    "  TIMEOUT ${_timeout}\n"
    "  LABELS [==[${ROOM};layer:${LAYER}]==]\n"
    "  WORKING_DIRECTORY [==[${WORKING_DIRECTORY}]==]\n"
    "${_fixtures}"
    "  ENVIRONMENT [==[QT_QPA_PLATFORM=offscreen;STORIOLA_TEST_OUTPUT=${OUTPUT_DIR}]==])\n")
  math(EXPR _count "${_count} + 1")
endforeach()
if(_count EQUAL 0)
  message(FATAL_ERROR "${EXECUTABLE} registers no test class")
endif()
file(WRITE "${TESTS_FILE}" "${_content}")
