# Compiles through ccache where it is installed, unless another compiler launcher is given.
# Precompiled headers hit the cache only when ccache may trust them: it cannot see which macros or
# time stamps went into a .gch, and a .gch made moments ago would otherwise stop it from trusting
# the headers' times (the sloppiness below); GCC must also name the .gch in its preprocessor
# output (-fpch-preprocess, added where the headers are precompiled).
option(FENDREL_CCACHE "Compile through ccache when it is installed" ON)
find_program(FENDREL_CCACHE_PROGRAM ccache)
find_program(FENDREL_ENV_PROGRAM env)
mark_as_advanced(FENDREL_CCACHE_PROGRAM FENDREL_ENV_PROGRAM)

set(FENDREL_CCACHE_IN_USE OFF)
if(FENDREL_CCACHE AND FENDREL_CCACHE_PROGRAM AND FENDREL_ENV_PROGRAM)
  foreach(language C CXX)
    # A bare ccache given as the launcher gets the same settings.
    if(NOT CMAKE_${language}_COMPILER_LAUNCHER OR CMAKE_${language}_COMPILER_LAUNCHER MATCHES "^([^;]*/)?ccache$")
      set(CMAKE_${language}_COMPILER_LAUNCHER ${FENDREL_ENV_PROGRAM}
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        ${FENDREL_CCACHE_PROGRAM})
      set(FENDREL_CCACHE_IN_USE ON)
    endif()
  endforeach()
endif()
