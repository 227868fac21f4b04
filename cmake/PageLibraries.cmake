# The JavaScript libraries of the page scripts come from npm (package.json and its lock file
# at the root; scripts/setup.sh runs `npm ci`). Their dist files are mapped onto the resource
# paths the page scripts load, through a resource file written into the build folder; nothing
# of node_modules is part of the source tree. A missing file stops the configuration, named.

set(STORIOLA_NODE_MODULES ${PROJECT_SOURCE_DIR}/node_modules)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/package-lock.json)

# prefix|alias|file under node_modules
set(_page_library_files
  "js|js/jquery.min.js|jquery/dist/jquery.min.js"
  "js|js/jquery-ui.min.js|jquery-ui/dist/jquery-ui.min.js"
  "js|js/jquery.json-2.3.js|jquery-json/dist/jquery.json.min.js"
  "css|css/jquery-ui.css|jquery-ui/dist/themes/base/jquery-ui.css"
  "contextmenu|contextmenu/jquery.contextMenu.js|jquery-contextmenu/dist/jquery.contextMenu.js"
  "contextmenu|contextmenu/jquery.contextMenu.css|jquery-contextmenu/dist/jquery.contextMenu.css"
  "contextmenu|contextmenu/jquery.ui.position.js|jquery-contextmenu/dist/jquery.ui.position.js"
  "codemirror|codemirror/lib/codemirror.js|codemirror/lib/codemirror.js"
  "codemirror|codemirror/lib/codemirror.css|codemirror/lib/codemirror.css"
  "codemirror|codemirror/mode/css/css.js|codemirror/mode/css/css.js"
  "licenses|licenses/jquery.txt|jquery/LICENSE.txt"
  "licenses|licenses/jquery-ui.txt|jquery-ui/LICENSE.txt"
  "licenses|licenses/jquery-json.txt|jquery-json/LICENSE.txt"
  "licenses|licenses/jquery-contextmenu.txt|jquery-contextmenu/LICENSE"
  "licenses|licenses/codemirror.txt|codemirror/LICENSE")

file(GLOB _theme_images RELATIVE ${STORIOLA_NODE_MODULES}
  ${STORIOLA_NODE_MODULES}/jquery-ui/dist/themes/base/images/*.png)
foreach(_image IN LISTS _theme_images)
  get_filename_component(_name ${_image} NAME)
  list(APPEND _page_library_files "css|css/images/${_name}|${_image}")
endforeach()
file(GLOB _menu_fonts RELATIVE ${STORIOLA_NODE_MODULES}
  ${STORIOLA_NODE_MODULES}/jquery-contextmenu/dist/font/*)
foreach(_font IN LISTS _menu_fonts)
  get_filename_component(_name ${_font} NAME)
  list(APPEND _page_library_files "contextmenu|contextmenu/font/${_name}|${_font}")
endforeach()

set(_missing "")
set(_entries "")
foreach(_entry IN LISTS _page_library_files)
  string(REPLACE "|" ";" _parts "${_entry}")
  list(GET _parts 0 _prefix)
  list(GET _parts 1 _alias)
  list(GET _parts 2 _file)
  if(NOT EXISTS ${STORIOLA_NODE_MODULES}/${_file})
    list(APPEND _missing node_modules/${_file})
    continue()
  endif()
  string(APPEND _entries
    "  <qresource prefix=\"/${_prefix}\">\n"
    "    <file alias=\"${_alias}\">${STORIOLA_NODE_MODULES}/${_file}</file>\n"
    "  </qresource>\n")
endforeach()
if(_missing)
  list(JOIN _missing "\n  " _missing_text)
  message(FATAL_ERROR "Page script libraries are missing (run scripts/setup.sh, which runs "
    "npm ci):\n  ${_missing_text}")
endif()

set(STORIOLA_PAGE_LIBRARIES_QRC ${PROJECT_BINARY_DIR}/pagelibraries.qrc)
file(CONFIGURE OUTPUT ${STORIOLA_PAGE_LIBRARIES_QRC}
  CONTENT "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n${_entries}</RCC>\n")
