# Build speed and warnings shared by every target of the project.

# A precompiled header of the Qt Core headers that most sources include, compiled once for the
# foundation and used by every target built on it (storiola_precompiled_headers below). Off by
# default, because here it does not pay: measured on this project (GCC 12, 8 cores,
# --parallel 4), one compile alone takes a quarter less time with it, but in a parallel build
# each compile spends as much more in the kernel loading the header's 95 MB as it saves in
# the compiler, and a full build of the layers took as long or longer; with the widget and web
# view headers added, each compile was slower than with none. Measure again before turning it
# on (HACKING.md, "Build and run only what a change touches").
option(STORIOLA_PCH "Compile the program with a precompiled header of Qt Core" OFF)
set(STORIOLA_PCH_HEADERS
  <QDir> <QFile> <QFileInfo> <QList> <QMap> <QObject> <QString> <QStringList> <QUrl>
  <QVariant> <memory>)

find_program(STORIOLA_CCACHE ccache)
if(STORIOLA_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${STORIOLA_CCACHE})
  if(STORIOLA_PCH)
    # ccache caches the users of a precompiled header only when told that it cannot see the
    # defines and time macros behind it (no source of ours reads the time macros); added to
    # whatever sloppiness the person's own configuration allows.
    execute_process(COMMAND ${STORIOLA_CCACHE} --get-config sloppiness
      OUTPUT_VARIABLE _sloppiness OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    string(REPLACE " " "" _sloppiness "${_sloppiness}")
    string(REGEX REPLACE "^,+|,+$" "" _sloppiness "pch_defines,time_macros,${_sloppiness}")
    set(CMAKE_CXX_COMPILER_LAUNCHER
      ${CMAKE_COMMAND} -E env CCACHE_SLOPPINESS=${_sloppiness} ${STORIOLA_CCACHE})
  endif()
endif()

if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  include(CheckLinkerFlag)
  check_linker_flag(CXX "-fuse-ld=lld" STORIOLA_HAVE_LLD)
  if(STORIOLA_HAVE_LLD)
    add_link_options(-fuse-ld=lld)
  endif()
  # Thin static libraries: the archive names its objects instead of copying them, so that a
  # changed source does not rewrite a layer of a hundred megabytes before the links.
  set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
  set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")
endif()

function(storiola_warnings target)
  if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-unused-parameter)
  endif()
endfunction()

# The precompiled header (STORIOLA_PCH, above) of a target of the program or its tests.
function(storiola_precompiled_headers target)
  if(NOT STORIOLA_PCH)
    return()
  endif()
  if(target STREQUAL "storiola_foundation")
    target_precompile_headers(${target} PRIVATE ${STORIOLA_PCH_HEADERS})
  else()
    target_precompile_headers(${target} REUSE_FROM storiola_foundation)
  endif()
endfunction()

# Sanitized builds for every target and link: address, undefined, or "address,undefined".
set(STORIOLA_SANITIZE "" CACHE STRING
  "Sanitizers for every target: address, undefined or address,undefined (empty: none)")
if(STORIOLA_SANITIZE)
  if(NOT STORIOLA_SANITIZE MATCHES "^(address|undefined|address,undefined|undefined,address)$")
    message(FATAL_ERROR
      "STORIOLA_SANITIZE is '${STORIOLA_SANITIZE}': use address, undefined or address,undefined")
  endif()
  add_compile_options(-fsanitize=${STORIOLA_SANITIZE} -fno-omit-frame-pointer)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC's size tracking misreads instrumented code: a checked write into a QByteArray's data
    # is reported as an overflow. The plain build keeps the warning.
    add_compile_options(-Wno-stringop-overflow)
  endif()
  add_link_options(-fsanitize=${STORIOLA_SANITIZE})
endif()
