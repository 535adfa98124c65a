# Shared part of the MinGW-w64 toolchain files: set FENDREL_MINGW_TRIPLE and FENDREL_WINE_LOADER
# first, then include this file.
set(CMAKE_SYSTEM_NAME Windows)

# The posix-threads compilers: std::thread and std::mutex work with them.
set(CMAKE_C_COMPILER ${FENDREL_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${FENDREL_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${FENDREL_MINGW_TRIPLE}-windres)
set(CMAKE_DLLTOOL ${FENDREL_MINGW_TRIPLE}-dlltool)
set(CMAKE_OBJDUMP ${FENDREL_MINGW_TRIPLE}-objdump)

set(CMAKE_FIND_ROOT_PATH /usr/${FENDREL_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The C and C++ runtimes and winpthread go into every program and DLL, so they need only the
# system's own DLLs beside them.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "-static")

# CTest runs the programs through Wine.
find_program(FENDREL_WINE NAMES ${FENDREL_WINE_LOADER} PATHS /usr/lib/wine /usr/bin NO_DEFAULT_PATH)
if(FENDREL_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${FENDREL_WINE})
endif()
