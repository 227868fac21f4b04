# Build speed and warnings shared by every target of the project.

find_program(STORIOLA_CCACHE ccache)
if(STORIOLA_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${STORIOLA_CCACHE})
endif()

if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  include(CheckLinkerFlag)
  check_linker_flag(CXX "-fuse-ld=lld" STORIOLA_HAVE_LLD)
  if(STORIOLA_HAVE_LLD)
    add_link_options(-fuse-ld=lld)
  endif()
endif()

function(storiola_warnings target)
  if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-unused-parameter)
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
