# Tests of a cross build for Windows. GoogleTest comes from Debian's sources, built for the target;
# each test program runs whole through Wine (the toolchain's CMAKE_CROSSCOMPILING_EMULATOR) in the
# build's own Wine prefix, which the fixture "wine" of tests/windows prepares and tears down.
set(FENDREL_GOOGLETEST_SOURCE /usr/src/googletest/googletest CACHE PATH "GoogleTest's sources")
set(FENDREL_WINE_PREFIX ${CMAKE_BINARY_DIR}/wineprefix)
set(FENDREL_WINE_ENVIRONMENT
  "WINEPREFIX=set:${FENDREL_WINE_PREFIX}"
  "WINEDEBUG=set:-all"
  # The system's code page is 1252 (Latin letters) whatever the host's language: tests of other
  # scripts and of files written in it count on that.
  "LC_ALL=set:C.UTF-8"
  # Programs find Dovrak.dll wherever they are copied to.
  "WINEPATH=set:$<TARGET_FILE_DIR:Dovrak>"
  # No offer to install Mono or Gecko when the prefix is made.
  "WINEDLLOVERRIDES=set:mscoree,mshtml="
  # A message box on a display would wait for a click that never comes.
  "DISPLAY=unset:"
  "WAYLAND_DISPLAY=unset:")

set(gtest_disable_pthreads ON CACHE BOOL "GoogleTest uses Windows threads here" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(${FENDREL_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
# It names its targets GTest::gtest and GTest::gtest_main itself, as find_package(GTest) does.

# fendrel_wine_test(<name> COMMAND <target or program> [args...])
# One CTest test run through Wine, labelled windows, after the fixture that starts Wine.
function(fendrel_wine_test name)
  cmake_parse_arguments(W "" "" "COMMAND" ${ARGN})
  add_test(NAME ${name} COMMAND ${W_COMMAND})
  set_tests_properties(${name} PROPERTIES
    LABELS windows
    FIXTURES_REQUIRED wine
    ENVIRONMENT_MODIFICATION "${FENDREL_WINE_ENVIRONMENT}"
    TIMEOUT 600)
endfunction()
