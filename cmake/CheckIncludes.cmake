# Checks every '#include "room/..."' line of the program's rooms against the allowed table.
#   cmake -DSOURCE_DIR=<tree> [-DRULES=<table>] -P cmake/CheckIncludes.cmake
# Fails, naming each file and include, when one is not allowed; includes whose first part is
# not a room (generated forms, Qt, the standard library) are not checked. A quoted include
# with a ".." part is refused outright: the compiler looks beside the including file first,
# so "../room/Header.h" would reach any room whatever the layers and this table say. The same
# holds in the tests (below tests/), which are otherwise not checked.

cmake_minimum_required(VERSION 3.25)

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "CheckIncludes: SOURCE_DIR is not set")
endif()
if(NOT RULES)
  set(RULES ${CMAKE_CURRENT_LIST_DIR}/IncludeRules.txt)
endif()

set(ROOMS app foundation model layout package designview mainwindow panels wizards services tools)

file(STRINGS ${RULES} _lines)
set(_problems "")
foreach(_line IN LISTS _lines)
  string(STRIP "${_line}" _line)
  if(_line STREQUAL "" OR _line MATCHES "^#")
    continue()
  endif()
  if(NOT _line MATCHES "^([A-Za-z0-9_/]+):([^|]*)(\\|(.*))?$")
    list(APPEND _problems "${RULES}: unreadable rule: ${_line}")
    continue()
  endif()
  set(_from ${CMAKE_MATCH_1})
  string(STRIP "${CMAKE_MATCH_2}" _targets)
  string(STRIP "${CMAKE_MATCH_4}" _reason)
  if(_from MATCHES "/" AND _reason STREQUAL "")
    list(APPEND _problems "${RULES}: the exception for ${_from} gives no reason")
  endif()
  string(REPLACE "/" "_" _key "${_from}")
  separate_arguments(_targets UNIX_COMMAND "${_targets}")
  list(APPEND ALLOWED_${_key} ${_targets})
endforeach()

set(_checked 0)
foreach(_room IN LISTS ROOMS)
  file(GLOB_RECURSE _files RELATIVE ${SOURCE_DIR}
    ${SOURCE_DIR}/${_room}/*.cpp ${SOURCE_DIR}/${_room}/*.h)
  foreach(_file IN LISTS _files)
    # The exception key of a file: room/Name without its folder and suffix.
    get_filename_component(_name ${_file} NAME_WE)
    set(_allowed ${ALLOWED_${_room}} ${ALLOWED_${_room}_${_name}})
    file(STRINGS ${SOURCE_DIR}/${_file} _includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(_include IN LISTS _includes)
      if(_include MATCHES "\"((\\.\\./|[^\"]*/\\.\\./)[^\"]*)\"")
        list(APPEND _problems
          "${_file}: ${_room} may not include \"${CMAKE_MATCH_1}\" (\"..\" leaves the room)")
        continue()
      endif()
      if(NOT _include MATCHES "\"(([a-z]+)/[^\"]*)\"")
        continue()
      endif()
      set(_path ${CMAKE_MATCH_1})
      set(_to ${CMAKE_MATCH_2})
      if(NOT _to IN_LIST ROOMS)
        continue()
      endif()
      math(EXPR _checked "${_checked} + 1")
      if(NOT _to IN_LIST _allowed AND NOT _path IN_LIST _allowed)
        list(APPEND _problems "${_file}: ${_room} may not include \"${_path}\"")
      endif()
    endforeach()
  endforeach()
endforeach()

# The tests are no room of the program and may include any room, but never through "..": a
# test reaches another test room's fixtures by linking their library and naming them by room
# ("model/BookFixture.h"), so that the link shows what it uses.
file(GLOB_RECURSE _files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/tests/*.cpp ${SOURCE_DIR}/tests/*.h)
foreach(_file IN LISTS _files)
  file(STRINGS ${SOURCE_DIR}/${_file} _includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(_include IN LISTS _includes)
    if(_include MATCHES "\"((\\.\\./|[^\"]*/\\.\\./)[^\"]*)\"")
      list(APPEND _problems "${_file}: a test may not include \"${CMAKE_MATCH_1}\" (\"..\" leaves "
        "its room; link the fixture library and name the header by room)")
    endif()
  endforeach()
endforeach()

if(_problems)
  list(JOIN _problems "\n  " _text)
  message(FATAL_ERROR "Includes against the rules of ${RULES}:\n  ${_text}")
endif()
message(STATUS "CheckIncludes: ${_checked} includes follow the rules")
