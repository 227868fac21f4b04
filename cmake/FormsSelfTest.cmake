# Shows that one build brings a changed form into everything that includes its header: a small
# project in WORK_DIR whose forms are written as the program's are (cmake/Forms.cmake), with a
# file of the target itself and one of a target built on it that include the form, built once,
# its form changed, and built once more: both files must then hold the changed form, and a
# further build must find nothing to do.
#   cmake -DWORK_DIR=<scratch folder> -DQt5_DIR=<Qt's CMake folder> [-DCXX=<compiler>]
#         [-DLAUNCHER=<compiler launcher>] -P cmake/FormsSelfTest.cmake

cmake_minimum_required(VERSION 3.25)

if(NOT WORK_DIR OR NOT Qt5_DIR)
  message(FATAL_ERROR "FormsSelfTest: WORK_DIR and Qt5_DIR must be set")
endif()
set(_forms_file ${CMAKE_CURRENT_LIST_DIR}/Forms.cmake)
set(_source ${WORK_DIR}/source)
set(_build ${WORK_DIR}/build)

file(REMOVE_RECURSE ${WORK_DIR})
# The automatic moc is on, as in the program: its include folder comes first in the path.
file(WRITE ${_source}/CMakeLists.txt "
cmake_minimum_required(VERSION 3.25)
project(FormsProbe LANGUAGES CXX)
set(CMAKE_CXX_STANDARD 17)
find_package(Qt5 REQUIRED COMPONENTS Widgets)
set(CMAKE_AUTOMOC ON)
include([==[${_forms_file}]==])
add_library(probe STATIC probe.cpp)
target_link_libraries(probe PUBLIC Qt5::Widgets)
storiola_forms(probe \${PROJECT_SOURCE_DIR}/forms \${PROJECT_BINARY_DIR}/forms)
add_library(user STATIC user.cpp)
target_link_libraries(user PRIVATE probe)
")
file(WRITE ${_source}/probe.cpp "#include \"ui_Probe.h\"\n"
  "void probe(QWidget* widget) { Ui::Probe form; form.setupUi(widget); }\n")
file(WRITE ${_source}/user.cpp "#include \"ui_Probe.h\"\n"
  "void user(QWidget* widget) { Ui::Probe form; form.setupUi(widget); }\n")
function(write_form title)
  file(WRITE ${_source}/forms/Probe.ui "<?xml version=\"1.0\" encoding=\"UTF-8\"?>
<ui version=\"4.0\">
 <class>Probe</class>
 <widget class=\"QWidget\" name=\"Probe\">
  <property name=\"windowTitle\"><string>${title}</string></property>
 </widget>
 <resources/>
 <connections/>
</ui>
")
endfunction()

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE _result OUTPUT_VARIABLE _out
    ERROR_VARIABLE _err)
  if(NOT _result EQUAL 0)
    message(FATAL_ERROR "FormsSelfTest: ${ARGN} failed:\n${_out}${_err}")
  endif()
  set(_output "${_out}${_err}" PARENT_SCOPE)
endfunction()

# Which form title each object file holds.
function(expect_title title)
  foreach(_object probe.dir/probe.cpp.o user.dir/user.cpp.o)
    file(STRINGS ${_build}/CMakeFiles/${_object} _titles REGEX "FormTitle[A-Za-z]+")
    if(NOT _titles MATCHES "${title}")
      message(FATAL_ERROR "FormsSelfTest: ${_object} does not hold the form's title ${title} "
        "after one build (it holds: ${_titles})")
    endif()
  endforeach()
endfunction()

set(_configure ${CMAKE_COMMAND} -S ${_source} -B ${_build} -G Ninja -DQt5_DIR=${Qt5_DIR})
if(CXX)
  list(APPEND _configure -DCMAKE_CXX_COMPILER=${CXX})
endif()
if(LAUNCHER)
  list(APPEND _configure -DCMAKE_CXX_COMPILER_LAUNCHER=${LAUNCHER})
endif()
write_form(FormTitleFirst)
run(${_configure})
run(${CMAKE_COMMAND} --build ${_build})
expect_title(FormTitleFirst)

write_form(FormTitleSecond)
run(${CMAKE_COMMAND} --build ${_build})
expect_title(FormTitleSecond)
run(${CMAKE_COMMAND} --build ${_build})
if(NOT _output MATCHES "no work to do")
  message(FATAL_ERROR "FormsSelfTest: a build after the form's change still had work:\n${_output}")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
message(STATUS "FormsSelfTest: one build brings a changed form into the files that include it")
