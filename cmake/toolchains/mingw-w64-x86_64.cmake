# 64-bit Windows programs and DLLs with MinGW-w64, run by wine64:
#   cmake -B build/win64 -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/mingw-w64-x86_64.cmake
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(FENDREL_MINGW_TRIPLE x86_64-w64-mingw32)
set(FENDREL_WINE_LOADER wine64)
include(${CMAKE_CURRENT_LIST_DIR}/MinGW-w64.cmake)
