# Checks every include of the program's rooms against the allowed table.
#   cmake -DSOURCE_DIR=<tree> [-DRULES=<table>] -P cmake/CheckIncludes.cmake
# Fails, naming each file and include, when one is not allowed; includes whose first part is
# not a room (generated forms, Qt, the standard library) are not checked against the table.
# Some includes are refused outright, in the rooms and in the tests (below tests/) alike,
# because the compiler would find their file whatever the layers and this table say:
#   - a path with a ".." part: the compiler looks beside the including file first, so
#     "../room/Header.h" reaches any room;
#   - an absolute path, which reaches any file;
#   - an include whose file is not written out in quotes or angle brackets (a macro that
#     holds the path): this check cannot see where it leads.
# A directive is read as the compiler reads it: continued lines joined, blanks and comments
# around the "#", and its other spellings ("%:", include_next, import).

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

# The operands of the include directives of a file, as written after the directive (a name in
# quotes or angle brackets, or whatever else stands there), into the list <result>.
set(_comment "/\\*[^\n]*\\*/")
set(_directive
  "^[ \t]*(${_comment}[ \t]*)*(#|%:)([ \t]|${_comment})*(include_next|include|import)(.*)$")
function(read_includes path result)
  file(READ "${path}" _text)
  string(REGEX REPLACE "\\\\\r?\n" "" _text "${_text}")
  # Characters that CMake's lists treat apart play no part in the names of included files.
  string(REPLACE ";" " " _text "${_text}")
  string(REPLACE "[" "(" _text "${_text}")
  string(REPLACE "]" ")" _text "${_text}")
  string(REPLACE "\r" "" _text "${_text}")
  string(REPLACE "\n" ";" _text "${_text}")
  set(_operands "")
  foreach(_line IN LISTS _text)
    if(NOT _line MATCHES "(#|%:)" OR NOT _line MATCHES "${_directive}")
      continue()
    endif()
    string(STRIP "${CMAKE_MATCH_5}" _operand)
    # A comment after the name is no part of it.
    if(_operand MATCHES "^(\"[^\"]*\"|<[^>]*>)[ \t]*(//.*|/\\*.*)?$")
      set(_operand "${CMAKE_MATCH_1}")
    endif()
    list(APPEND _operands "${_operand}")
  endforeach()
  set(${result} "${_operands}" PARENT_SCOPE)
endfunction()

# Why an include is refused wherever it stands; empty when it names its file plainly.
function(refusal operand result)
  set(_why "")
  if(NOT operand MATCHES "^(\"[^\"]*\"|<[^>]*>)$")
    set(_why "the file is not written out in quotes or brackets: a macro may lead anywhere")
  elseif(operand MATCHES "^[\"<]([/\\\\]|[A-Za-z]:)")
    set(_why "an absolute path reaches any file")
  elseif(operand MATCHES "(^[\"<]|[/\\\\])\\.\\.([/\\\\]|[\">]$)")
    set(_why "\"..\" leaves the room")
  endif()
  set(${result} "${_why}" PARENT_SCOPE)
endfunction()

set(_checked 0)
foreach(_room IN LISTS ROOMS)
  file(GLOB_RECURSE _files RELATIVE ${SOURCE_DIR}
    ${SOURCE_DIR}/${_room}/*.cpp ${SOURCE_DIR}/${_room}/*.h)
  foreach(_file IN LISTS _files)
    # The exception key of a file: room/Name without its folder and suffix.
    get_filename_component(_name ${_file} NAME_WE)
    set(_allowed ${ALLOWED_${_room}} ${ALLOWED_${_room}_${_name}})
    read_includes(${SOURCE_DIR}/${_file} _includes)
    foreach(_include IN LISTS _includes)
      refusal("${_include}" _why)
      if(_why)
        list(APPEND _problems "${_file}: ${_room} may not include ${_include} (${_why})")
        continue()
      endif()
      if(NOT _include MATCHES "^[\"<](([a-z]+)/[^\">]*)[\">]$")
        continue()
      endif()
      set(_path ${CMAKE_MATCH_1})
      set(_to ${CMAKE_MATCH_2})
      if(NOT _to IN_LIST ROOMS)
        continue()
      endif()
      math(EXPR _checked "${_checked} + 1")
      if(NOT _to IN_LIST _allowed AND NOT _path IN_LIST _allowed)
        list(APPEND _problems "${_file}: ${_room} may not include ${_include}")
      endif()
    endforeach()
  endforeach()
endforeach()

# The tests are no room of the program and may include any room, but only by name: a test
# reaches another test room's fixtures by linking their library and naming them by room
# ("model/BookFixture.h"), so that the link shows what it uses.
file(GLOB_RECURSE _files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/tests/*.cpp ${SOURCE_DIR}/tests/*.h)
foreach(_file IN LISTS _files)
  read_includes(${SOURCE_DIR}/${_file} _includes)
  foreach(_include IN LISTS _includes)
    refusal("${_include}" _why)
    if(_why)
      string(CONCAT _problem "${_file}: a test may not include ${_include} (${_why}; link the "
        "fixture library and name the header by room)")
      list(APPEND _problems "${_problem}")
    endif()
  endforeach()
endforeach()

if(_problems)
  list(JOIN _problems "\n  " _text)
  message(FATAL_ERROR "Includes against the rules of ${RULES}:\n  ${_text}")
endif()
message(STATUS "CheckIncludes: ${_checked} includes follow the rules")
