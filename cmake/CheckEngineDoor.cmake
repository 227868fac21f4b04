# Checks that the program and its tools hand the web engine their documents through one door,
# on what is linked, whatever the spelling of the source:
#   cmake -DOBJECTS_FILE=<file> -DNM=<nm> -P cmake/CheckEngineDoor.cmake
# OBJECTS_FILE lists object files, one a line (the configuration writes the list of every
# object of the program's layers, its main and its tools). The symbols each object names are
# read with nm; an object fails when it names
#   - a constructor of QWebPage, and is not EnginePage's: a page of its own would take any
#     document and follow any navigation;
#   - a constructor of QWebView, or QWebView::setPage, and is not EngineView's: the toolkit's
#     view makes a page of its own for whoever asks it before it has one, and takes any page;
#   - a constructor of QGraphicsWebView, which makes a page of its own likewise;
#   - a frame's or a view's setHtml, setContent, load or setUrl, and is not EnginePage's: the
#     engine would read the document as it is given, without the policy.
# A view made on the stack, as a member, by make_unique, through a type of another name or by a
# form names the same constructor; a call through a pointer of any name, the same function.

cmake_minimum_required(VERSION 3.25)

if(NOT OBJECTS_FILE OR NOT NM)
  message(FATAL_ERROR "CheckEngineDoor: OBJECTS_FILE and NM must be set")
endif()

# The door's own objects, by their place in the engine layer's build.
set(_page_object "/storiola_engine\\.dir/(\\./)?foundation/EnginePage\\.cpp\\.o$")
set(_view_object "/storiola_engine\\.dir/(\\./)?foundation/EngineView\\.cpp\\.o$")

# Each rule: what the symbol does, its pattern, and the object that may name it (none: nothing).
set(_rules
  "makes a web page of its own|_ZN8QWebPageC[12]E|${_page_object}"
  "makes a web view|_ZN8QWebViewC[12]E|${_view_object}"
  "gives a web view a page|_ZN8QWebView7setPageE|${_view_object}"
  "makes a graphics web view|_ZN16QGraphicsWebViewC[12]E|"
  "hands a frame a document past EnginePage|_ZN9QWebFrame(7setHtml|10setContent|4load|6setUrl)E|${_page_object}"
  "hands a view a document past EnginePage|_ZN8QWebView(7setHtml|10setContent|4load|6setUrl)E|")

file(STRINGS ${OBJECTS_FILE} _objects)
list(FILTER _objects EXCLUDE REGEX "^[ \t]*$")
if(NOT _objects)
  message(FATAL_ERROR "CheckEngineDoor: ${OBJECTS_FILE} names no object")
endif()
set(_missing "")
foreach(_object IN LISTS _objects)
  if(NOT EXISTS ${_object})
    list(APPEND _missing ${_object})
  endif()
endforeach()
if(_missing)
  list(JOIN _missing "\n  " _report)
  message(FATAL_ERROR "Objects not built yet (build the program and its tools first):\n  ${_report}")
endif()

# One nm for all: every symbol an object defines or names, with the object's path before it.
execute_process(COMMAND ${NM} -A ${_objects}
  RESULT_VARIABLE _result OUTPUT_VARIABLE _symbols ERROR_VARIABLE _errors)
if(NOT _result EQUAL 0)
  message(FATAL_ERROR "CheckEngineDoor: ${NM} failed:\n${_errors}")
endif()
string(REPLACE "\n" ";" _lines "${_symbols}")
# Only the lines that name a symbol of the engine's pages, views and frames are looked at.
list(FILTER _lines INCLUDE REGEX "_ZN(8QWebPage|8QWebView|16QGraphicsWebView|9QWebFrame)")

set(_problems "")
foreach(_line IN LISTS _lines)
  if(NOT _line MATCHES "^(.*\\.o):.* ([^ ]+)$")
    continue()
  endif()
  set(_object ${CMAKE_MATCH_1})
  set(_symbol ${CMAKE_MATCH_2})
  foreach(_rule IN LISTS _rules)
    string(REPLACE "|" ";" _parts "${_rule}")
    list(POP_FRONT _parts _what)
    list(POP_BACK _parts _owner)
    list(JOIN _parts "|" _pattern)
    if(_symbol MATCHES "^(${_pattern})" AND (NOT _owner OR NOT _object MATCHES "${_owner}"))
      list(APPEND _problems "${_object}: ${_what} (${_symbol})")
    endif()
  endforeach()
endforeach()

if(_problems)
  list(REMOVE_DUPLICATES _problems)
  list(JOIN _problems "\n  " _report)
  message(FATAL_ERROR "The web engine is reached past its door:\n  ${_report}")
endif()
list(LENGTH _objects _count)
message(STATUS "engine door: ${_count} objects checked")
