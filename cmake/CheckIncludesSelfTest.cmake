# Shows that cmake/CheckIncludes.cmake fails on a wrong include and passes the right ones:
# a small tree in WORK_DIR, checked against rules of the form the configuration writes from
# the layers' source lists.
#   cmake -DWORK_DIR=<scratch folder> -P cmake/CheckIncludesSelfTest.cmake

cmake_minimum_required(VERSION 3.25)

if(NOT WORK_DIR)
  message(FATAL_ERROR "CheckIncludesSelfTest: WORK_DIR is not set")
endif()
set(_checker ${CMAKE_CURRENT_LIST_DIR}/CheckIncludes.cmake)

# Four layers, each with its files and the headers it sees (its own and those below it).
set(_rules ${WORK_DIR}-rules.cmake)
file(WRITE ${_rules} "
set(STORIOLA_SCOPES storiola_foundation storiola_book storiola_operations storiola_ui)
set(STORIOLA_SCOPE_FILES_storiola_foundation foundation/QFileUtils.cpp foundation/Logger.h)
set(STORIOLA_SCOPE_HEADERS_storiola_foundation foundation/Logger.h)
set(STORIOLA_SCOPE_FILES_storiola_book model/Page.cpp model/Page.h layout/Layout.h
  package/OPFDocument.cpp package/OPFDocument.h panels/RegionDetector.cpp
  panels/RegionDetector.h)
set(STORIOLA_SCOPE_HEADERS_storiola_book foundation/Logger.h model/Page.h layout/Layout.h
  package/OPFDocument.h panels/RegionDetector.h)
set(STORIOLA_SCOPE_FILES_storiola_operations package/EPub.cpp package/EPubImporter.h
  package/PageInsertion.h)
set(STORIOLA_SCOPE_HEADERS_storiola_operations \${STORIOLA_SCOPE_HEADERS_storiola_book}
  package/EPubImporter.h package/PageInsertion.h)
set(STORIOLA_SCOPE_FILES_storiola_ui package/BookController.cpp mainwindow/Dialog.cpp
  mainwindow/MainWindow.h panels/PropertiesDock.h)
set(STORIOLA_SCOPE_HEADERS_storiola_ui \${STORIOLA_SCOPE_HEADERS_storiola_operations}
  mainwindow/MainWindow.h panels/PropertiesDock.h)
list(APPEND STORIOLA_SCOPES storiola_quib storiola_previewer)
set(STORIOLA_SCOPE_FILES_storiola_quib tools/QuibReader.cpp tools/QuibReader.h)
set(STORIOLA_SCOPE_HEADERS_storiola_quib tools/QuibReader.h)
set(STORIOLA_SCOPE_FILES_storiola_previewer tools/previewer/PreviewWindow.h)
set(STORIOLA_SCOPE_HEADERS_storiola_previewer tools/QuibReader.h tools/previewer/PreviewWindow.h)
")

function(check_tree expect_failure expected_text)
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${WORK_DIR} -DRULES=${_rules}
    -P ${_checker}
    RESULT_VARIABLE _result OUTPUT_VARIABLE _out ERROR_VARIABLE _err)
  if(expect_failure AND _result EQUAL 0)
    message(FATAL_ERROR "A wrong include passed the check:\n${_out}${_err}")
  endif()
  if(NOT expect_failure AND NOT _result EQUAL 0)
    message(FATAL_ERROR "Allowed includes failed the check:\n${_out}${_err}")
  endif()
  if(NOT "${_out}${_err}" MATCHES "${expected_text}")
    message(FATAL_ERROR "The check did not say \"${expected_text}\":\n${_out}${_err}")
  endif()
endfunction()

file(REMOVE_RECURSE ${WORK_DIR})
# Allowed: downward, within a layer, a book document from the model, a file of one room in a
# higher layer (the controller, in the user interface), and includes that name no room; the
# tests are no room and are checked only for "..".
file(WRITE ${WORK_DIR}/model/Page.cpp "#include \"model/Page.h\"\n#include \"layout/Layout.h\"\n"
  "#include \"foundation/Logger.h\"\n#include \"package/OPFDocument.h\"\n#include <QString>\n")
file(WRITE ${WORK_DIR}/layout/Layout.h "#include \"model/Page.h\"\n")
file(WRITE ${WORK_DIR}/package/BookController.cpp "#include \"mainwindow/MainWindow.h\"\n")
file(WRITE ${WORK_DIR}/mainwindow/Dialog.cpp "#include \"ui_Dialog.h\"\n")
file(WRITE ${WORK_DIR}/tests/model/tst_page.cpp "#include \"common/TestRegistry.h\"\n")
check_tree(FALSE "6 includes follow the rules")

# Wrong: the model reaching into the main window, foundation into the model, and the model
# into an operation of the package.
file(APPEND ${WORK_DIR}/model/Page.cpp "#include \"mainwindow/MainWindow.h\"\n")
check_tree(TRUE "model/Page.cpp: model may not include \"mainwindow/MainWindow.h\"")
file(WRITE ${WORK_DIR}/model/Page.cpp "#include \"package/EPubImporter.h\"\n")
check_tree(TRUE "model/Page.cpp: model may not include \"package/EPubImporter.h\"")
# A way around the table through the including file's own folder, at the start or midway.
file(WRITE ${WORK_DIR}/model/Page.cpp "#include \"../mainwindow/DontShowAgainDialog.h\"\n")
check_tree(TRUE "model/Page.cpp: model may not include \"../mainwindow/DontShowAgainDialog.h\"")
file(WRITE ${WORK_DIR}/model/Page.cpp "#include \"model/../mainwindow/MainWindow.h\"\n")
check_tree(TRUE "model/Page.cpp: model may not include \"model/../mainwindow/MainWindow.h\"")
file(WRITE ${WORK_DIR}/model/Page.cpp "")
file(WRITE ${WORK_DIR}/foundation/QFileUtils.cpp "  #  include \"model/Page.h\"\n")
check_tree(TRUE "foundation/QFileUtils.cpp: foundation may not include \"model/Page.h\"")
# A room split between layers: its files follow their own layer.
file(REMOVE ${WORK_DIR}/foundation/QFileUtils.cpp)
file(WRITE ${WORK_DIR}/package/EPub.cpp "#include \"mainwindow/MainWindow.h\"\n")
check_tree(TRUE "package/EPub.cpp: package may not include \"mainwindow/MainWindow.h\"")
file(REMOVE ${WORK_DIR}/package/EPub.cpp)
file(WRITE ${WORK_DIR}/panels/RegionDetector.cpp "#include \"panels/PropertiesDock.h\"\n")
check_tree(TRUE "panels/RegionDetector.cpp: panels may not include \"panels/PropertiesDock.h\"")
file(REMOVE ${WORK_DIR}/panels/RegionDetector.cpp)
# A name in quotes is looked for beside the including file before the header folders, so a
# bare name or a path below the file's folder reaches a higher layer's header there: the check
# follows it to the file the compiler takes. "<including file>|<include>|<what it finds>".
foreach(_header panels/PropertiesDock.h package/PageInsertion.h tools/previewer/PreviewWindow.h
                model/Page.h)
  file(WRITE ${WORK_DIR}/${_header} "")
endforeach()
set(_beside
  "panels/RegionDetector.cpp|\"PropertiesDock.h\"|panels/PropertiesDock.h"
  "package/OPFDocument.cpp|\"PageInsertion.h\"|package/PageInsertion.h"
  "package/OPFDocument.cpp|\"./PageInsertion.h\"|package/PageInsertion.h"
  "tools/QuibReader.cpp|\"previewer/PreviewWindow.h\"|tools/previewer/PreviewWindow.h")
foreach(_case IN LISTS _beside)
  string(REPLACE "|" ";" _case "${_case}")
  list(GET _case 0 _file)
  list(GET _case 1 _include)
  list(GET _case 2 _found)
  string(REGEX REPLACE "/.*" "" _room "${_file}")
  file(WRITE ${WORK_DIR}/${_file} "#include ${_include}\n")
  check_tree(TRUE "${_file}: ${_room} may not include ${_include} .${_found}, found beside")
  file(REMOVE ${WORK_DIR}/${_file})
endforeach()
# Beside the file, a bare name of its own layer passes; in angle brackets, or where no such
# file lies beside it, a bare name is looked for in the header folders only, which hold no
# file of a room under that name.
file(WRITE ${WORK_DIR}/model/Page.cpp "#include \"Page.h\"\n#include \"./Page.h\"\n")
file(WRITE ${WORK_DIR}/panels/RegionDetector.cpp
  "#include <PropertiesDock.h>\n#include \"MainWindow.h\"\n")
check_tree(FALSE ": 4 includes follow the rules")
file(WRITE ${WORK_DIR}/model/Page.cpp "")
file(REMOVE ${WORK_DIR}/panels/RegionDetector.cpp)
foreach(_header panels/PropertiesDock.h package/PageInsertion.h tools/previewer/PreviewWindow.h
                model/Page.h)
  file(REMOVE ${WORK_DIR}/${_header})
endforeach()

# A test reaching another test room's fixture beside the linked library.
file(WRITE ${WORK_DIR}/tests/layout/tst_layout.cpp "#include \"../model/BookFixture.h\"\n")
check_tree(TRUE "tests/layout/tst_layout.cpp: a test may not include \"../model/BookFixture.h\"")
file(WRITE ${WORK_DIR}/tests/layout/tst_layout.cpp "#include \"common/TestRegistry.h\"\n")

# Other ways for a file to reach what the table forbids, each refused in a room and in a test:
# "<text of the file>|<what the check must say>".
set(_hidden
  "#include \"/work/storiola/mainwindow/MainWindow.h\"|include \"/work/storiola/mainwindow/MainWindow.h\" .an absolute path"
  "#include </work/storiola/mainwindow/MainWindow.h>|include </work/storiola/mainwindow/MainWindow.h> .an absolute path"
  "#include <../mainwindow/MainWindow.h>|include <../mainwindow/MainWindow.h> .\"..\" leaves"
  "#define UP \"../mainwindow/MainWindow.h\"\n#include UP|include UP .the file is not written out"
  "#include \\\n  \"../mainwindow/MainWindow.h\"|include \"../mainwindow/MainWindow.h\" .\"..\" leaves"
  "%:include \"../mainwindow/MainWindow.h\"|include \"../mainwindow/MainWindow.h\" .\"..\" leaves"
  "/* a */ # /* b */ include_next \"../mainwindow/MainWindow.h\"|include \"../mainwindow/MainWindow.h\" .\"..\" leaves"
  "#import \"../mainwindow/MainWindow.h\"|include \"../mainwindow/MainWindow.h\" .\"..\" leaves")
foreach(_case IN LISTS _hidden)
  string(REPLACE "|" ";" _case "${_case}")
  list(GET _case 0 _text)
  list(GET _case 1 _said)
  file(WRITE ${WORK_DIR}/model/Page.cpp "${_text}\n")
  check_tree(TRUE "model/Page.cpp: model may not ${_said}")
  file(WRITE ${WORK_DIR}/model/Page.cpp "")
  file(WRITE ${WORK_DIR}/tests/layout/tst_layout.cpp "${_text}\n")
  check_tree(TRUE "tests/layout/tst_layout.cpp: a test may not ${_said}")
  file(WRITE ${WORK_DIR}/tests/layout/tst_layout.cpp "")
endforeach()
# A room named in angle brackets follows the table as in quotes, and a comment after the name
# is no part of it.
file(WRITE ${WORK_DIR}/model/Page.cpp "#include <mainwindow/MainWindow.h>\n")
check_tree(TRUE "model/Page.cpp: model may not include <mainwindow/MainWindow.h>")
file(WRITE ${WORK_DIR}/model/Page.cpp "#include \"layout/Layout.h\" // the page's markup\n")
check_tree(FALSE "3 includes follow the rules")

file(REMOVE_RECURSE ${WORK_DIR})
file(REMOVE ${_rules})
message(STATUS "CheckIncludesSelfTest: the include check tells wrong includes from right ones")
