# The generated forms: each <folder>/<Name>.ui gives <output>/ui_<Name>.h, written by the
# toolkit's uic in a build step of its own that names the header as its output. Ninja then knows
# which step writes the header, and the build that writes it anew compiles the files that
# include it in the same run. (The toolkit's automatic uic writes the headers as a side effect
# of a step that names other outputs: Ninja, which looked at a header before that step ran,
# took the files that include it for up to date, and a changed form needed a second build.)
#
# The headers are the target's, and of everything that links it: <output> is one of its public
# include folders, and the target is built only once its forms are written. The forms are
# looked for again whenever the build runs, so that a new form is found without a new
# configuration.
#   storiola_forms(<target> <folder> <output>)

# The automatic moc's include folder of a target comes first in its include path: headers the
# automatic uic left there in an older configuration of this build folder would be taken for
# the forms. They go.
file(GLOB_RECURSE _stale_forms ${PROJECT_BINARY_DIR}/ui_*.h)
list(FILTER _stale_forms INCLUDE REGEX "_autogen/include[^/]*/ui_[^/]*\\.h$")
if(_stale_forms)
  file(REMOVE ${_stale_forms})
endif()

function(storiola_forms target folder output)
  file(GLOB _forms CONFIGURE_DEPENDS ${folder}/*.ui)
  file(MAKE_DIRECTORY ${output})
  set(_headers "")
  foreach(_form IN LISTS _forms)
    get_filename_component(_name ${_form} NAME_WE)
    set(_header ${output}/ui_${_name}.h)
    add_custom_command(OUTPUT ${_header}
      COMMAND Qt5::uic -o ${_header} ${_form}
      MAIN_DEPENDENCY ${_form}
      DEPENDS Qt5::uic
      COMMENT "Writing the form ui_${_name}.h"
      VERBATIM)
    list(APPEND _headers ${_header})
  endforeach()
  add_custom_target(${target}_forms DEPENDS ${_headers} SOURCES ${_forms})
  add_dependencies(${target} ${target}_forms)
  target_include_directories(${target} PUBLIC ${output})
endfunction()
