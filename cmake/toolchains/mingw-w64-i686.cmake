# 32-bit Windows programs and DLLs with MinGW-w64, run by Wine's 32-bit loader:
#   cmake -B build/win32 -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/mingw-w64-i686.cmake
# (wine64 does not run 32-bit programs itself.)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(FENDREL_MINGW_TRIPLE i686-w64-mingw32)
set(FENDREL_WINE_LOADER wine)
include(${CMAKE_CURRENT_LIST_DIR}/MinGW-w64.cmake)
