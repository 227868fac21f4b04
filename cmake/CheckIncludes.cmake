# Checks the includes of the program's files against its layers.
#   cmake -DSOURCE_DIR=<tree> -DRULES=<rules> [-DSCOPE=<target>] [-DSTAMP=<file>]
#         -P cmake/CheckIncludes.cmake
# The rules are written by the configuration from the layers' own source lists (see
# storiola_include_scope in CMakeLists.txt): for each target, its files and the headers they
# may include (its own and those of the targets below it). An include is checked by the file
# the compiler takes for it: a name in quotes is looked for beside the including file first
# ("PropertiesDock.h" in panels/ is panels/PropertiesDock.h, whatever the layers say), and
# otherwise, as a name in angle brackets, in the targets' header folders, which hold the
# headers under their path in the source tree. A file may include a file of a room only when
# it is one of those headers; includes that lead to no file of a room (generated forms, Qt,
# the standard library) are not checked. With SCOPE only that target's files are checked
# (the build does so before it compiles each layer) and STAMP is touched when they pass.
# Some includes are refused outright, in the rooms and in the tests (below tests/) alike,
# because the compiler would find their file whatever the layers say:
#   - a path with a ".." part: the compiler looks beside the including file first, so
#     "../room/Header.h" reaches any room;
#   - an absolute path, which reaches any file;
#   - an include whose file is not written out in quotes or angle brackets (a macro that
#     holds the path): this check cannot see where it leads.
# A directive is read as the compiler reads it: continued lines joined, blanks and comments
# around the "#", and its other spellings ("%:", include_next, import).

cmake_minimum_required(VERSION 3.25)

if(NOT SOURCE_DIR OR NOT RULES)
  message(FATAL_ERROR "CheckIncludes: SOURCE_DIR and RULES must be set")
endif()
include(${RULES})

# The rooms: the first folder of every file of the rules.
set(ROOMS "")
foreach(_scope IN LISTS STORIOLA_SCOPES)
  foreach(_file IN LISTS STORIOLA_SCOPE_FILES_${_scope})
    if(_file MATCHES "^([^/]+)/")
      list(APPEND ROOMS ${CMAKE_MATCH_1})
    endif()
  endforeach()
endforeach()
list(REMOVE_DUPLICATES ROOMS)
set(_problems "")

# The operands of the include directives of a file, as written after the directive (a name in
# quotes or angle brackets, or whatever else stands there), into the list <result>.
set(_comment "/\\*[^\n]*\\*/")
set(_directive
  "^[ \t]*(${_comment}[ \t]*)*(#|%:)([ \t]|${_comment})*(include_next|include|import)(.*)$")
function(read_includes path result)
  if(NOT EXISTS "${path}")
    set(${result} "" PARENT_SCOPE)
    return()
  endif()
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

# The file that the compiler takes for the include <operand> (a name in quotes or angle
# brackets) of the file <file>, as a path of the source tree, into <result>; where it was
# found ("beside" the including file, or "by name" in the header folders) into <where>.
function(resolve_include file operand result where)
  string(REGEX REPLACE "^.(.*).$" "\\1" _name "${operand}")
  get_filename_component(_folder "${file}" DIRECTORY)
  set(_found "${_name}")
  set(_how "by name")
  if(operand MATCHES "^\"" AND _folder)
    set(_beside "${_folder}/${_name}")
    if(EXISTS "${SOURCE_DIR}/${_beside}" AND NOT IS_DIRECTORY "${SOURCE_DIR}/${_beside}")
      set(_found "${_beside}")
      set(_how "beside")
    endif()
  endif()
  cmake_path(NORMAL_PATH _found)
  set(${result} "${_found}" PARENT_SCOPE)
  set(${where} "${_how}" PARENT_SCOPE)
endfunction()

set(_checked 0)
set(_scopes ${STORIOLA_SCOPES})
if(SCOPE)
  set(_scopes ${SCOPE})
endif()
foreach(_scope IN LISTS _scopes)
  set(_allowed ${STORIOLA_SCOPE_HEADERS_${_scope}})
  foreach(_file IN LISTS STORIOLA_SCOPE_FILES_${_scope})
    string(REGEX REPLACE "/.*" "" _room "${_file}")
    read_includes(${SOURCE_DIR}/${_file} _includes)
    foreach(_include IN LISTS _includes)
      refusal("${_include}" _why)
      if(_why)
        list(APPEND _problems "${_file}: ${_room} may not include ${_include} (${_why})")
        continue()
      endif()
      resolve_include("${_file}" "${_include}" _path _where)
      if(NOT _path MATCHES "^([^/]+)/" OR NOT CMAKE_MATCH_1 IN_LIST ROOMS)
        continue()
      endif()
      math(EXPR _checked "${_checked} + 1")
      if(NOT _path IN_LIST _allowed)
        set(_what "")
        if(_where STREQUAL "beside")
          set(_what "${_path}, found beside the file, is ")
        endif()
        string(CONCAT _problem "${_file}: ${_room} may not include ${_include} (${_what}no "
          "header of ${_scope} or of the layers below it)")
        list(APPEND _problems "${_problem}")
      endif()
    endforeach()
  endforeach()
endforeach()

# The tests are no room of the program and may include any room, but only by name: a test
# reaches another test room's fixtures by linking their library and naming them by room
# ("model/BookFixture.h"), so that the link shows what it uses.
set(_files "")
if(NOT SCOPE)
  file(GLOB_RECURSE _files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/tests/*.cpp ${SOURCE_DIR}/tests/*.h)
endif()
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
  message(FATAL_ERROR "Includes against the layers:\n  ${_text}")
endif()
if(STAMP)
  file(TOUCH ${STAMP})
endif()
message(STATUS "CheckIncludes: ${_checked} includes follow the rules")
