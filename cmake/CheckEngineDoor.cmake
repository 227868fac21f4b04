# Checks that the program hands the web engine its documents through one door, EnginePage
# (foundation/EnginePage.*), which gives each the engine's own policy and takes over every
# navigation of the pages it holds:
#   cmake -DSOURCE_DIR=<tree> -P cmake/CheckEngineDoor.cmake
# In the program's rooms and its tools (the tests hand the engine what they try it with), no
# file but EnginePage's own
#   - calls a frame's setHtml, setContent, load or setUrl: the engine would read the text as
#     it is given, without the policy;
#   - makes a web page of its own (new QWebPage, a class derived from QWebPage);
#   - makes a QWebView, in code or in a form, without an EnginePage in the same file (a
#     WQQWebView makes its own).
# A call spelled otherwise (through a pointer of another name) is not seen: the check keeps
# the ordinary ways closed, the class keeps the rest.

cmake_minimum_required(VERSION 3.25)

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "CheckEngineDoor: SOURCE_DIR must be set")
endif()

set(_rooms app designview foundation layout mainwindow model package panels services wizards
  tools forms)
set(_globs "")
foreach(_room IN LISTS _rooms)
  list(APPEND _globs ${SOURCE_DIR}/${_room}/*.cpp ${SOURCE_DIR}/${_room}/*.h
    ${SOURCE_DIR}/${_room}/*.ui)
endforeach()
file(GLOB_RECURSE _files ${_globs})

set(_frame_load
  "([Ff]rame(\\(\\))?|mainFrame\\(\\)|currentFrame\\(\\))[ \t]*(->|\\.)[ \t]*(setHtml|setContent|load|setUrl)[ \t]*\\(")
set(_own_page "new[ \t]+QWebPage[^A-Za-z0-9_]|public[ \t]+QWebPage[^A-Za-z0-9_]")
set(_web_view "new[ \t]+QWebView[^A-Za-z0-9_]|<widget class=\"QWebView\"")

set(_problems "")
foreach(_file IN LISTS _files)
  file(RELATIVE_PATH _name ${SOURCE_DIR} ${_file})
  if(_name MATCHES "^foundation/EnginePage\\.(h|cpp)$")
    continue()
  endif()
  file(READ ${_file} _text)
  if(_text MATCHES "${_frame_load}")
    list(APPEND _problems "${_name}: hands a frame a document past EnginePage (${CMAKE_MATCH_4})")
  endif()
  if(_text MATCHES "${_own_page}")
    list(APPEND _problems "${_name}: makes a web page of its own, not an EnginePage")
  endif()
  if(_text MATCHES "${_web_view}" AND NOT _text MATCHES "EnginePage")
    list(APPEND _problems "${_name}: makes a QWebView without an EnginePage")
  endif()
endforeach()

if(_problems)
  list(JOIN _problems "\n  " _report)
  message(FATAL_ERROR "The web engine is handed documents past its door:\n  ${_report}")
endif()
list(LENGTH _files _count)
message(STATUS "engine door: ${_count} files checked")
