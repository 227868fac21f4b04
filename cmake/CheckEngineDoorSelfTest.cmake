# Shows that cmake/CheckEngineDoor.cmake fails on every ordinary way of reaching the web engine
# past its door and passes the door itself: objects compiled from tests/doorcheck (each file a
# spelling, ThroughTheDoor.cpp what passes) checked together with the engine layer's own.
#   cmake -DOBJECTS_FILE=<file> -DNM=<nm> -P cmake/CheckEngineDoorSelfTest.cmake

cmake_minimum_required(VERSION 3.25)

if(NOT OBJECTS_FILE OR NOT NM)
  message(FATAL_ERROR "CheckEngineDoorSelfTest: OBJECTS_FILE and NM must be set")
endif()

# Each spelling's object and what the check must say of it.
set(_expected
  "ViewOnStack|makes a web view"
  "ViewAsMember|makes a web view"
  "ViewByMakeUnique|makes a web view"
  "ViewThroughTypedef|makes a web view"
  "ViewInForm|makes a web view"
  "GraphicsView|makes a graphics web view"
  "NamesEnginePage|makes a web view"
  "NamesEnginePage|gives a web view a page"
  "PageOnStack|makes a web page of its own"
  "PageOfItsOwn|makes a web page of its own"
  "FrameByAnotherName|hands a frame a document past EnginePage"
  "PagePastTheView|gives a web view a page"
  "ViewLoads|hands a view a document past EnginePage")

execute_process(COMMAND ${CMAKE_COMMAND} -DOBJECTS_FILE=${OBJECTS_FILE} -DNM=${NM}
  -P ${CMAKE_CURRENT_LIST_DIR}/CheckEngineDoor.cmake
  RESULT_VARIABLE _result OUTPUT_VARIABLE _out ERROR_VARIABLE _err)
set(_said "${_out}${_err}")
if(_result EQUAL 0)
  message(FATAL_ERROR "The spellings passed the engine door's check:\n${_said}")
endif()

set(_missed "")
foreach(_case IN LISTS _expected)
  string(REPLACE "|" ";" _parts "${_case}")
  list(GET _parts 0 _file)
  list(GET _parts 1 _what)
  if(NOT _said MATCHES "/${_file}\\.cpp\\.o: ${_what}")
    list(APPEND _missed "${_file}: ${_what}")
  endif()
endforeach()
if(_missed)
  list(JOIN _missed "\n  " _report)
  message(FATAL_ERROR "The check did not name:\n  ${_report}\nIt said:\n${_said}")
endif()
# What passes is not named: the door's own objects and the file that goes through it.
foreach(_passing "/ThroughTheDoor\\.cpp\\.o:" "/EnginePage\\.cpp\\.o:" "/EngineView\\.cpp\\.o:")
  if(_said MATCHES "${_passing}")
    message(FATAL_ERROR "The check refused what passes through the door:\n${_said}")
  endif()
endforeach()
list(LENGTH _expected _count)
message(STATUS "engine door self-test: ${_count} spellings refused, the door passed")
