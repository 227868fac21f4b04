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
