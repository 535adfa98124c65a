# cmake -DPROGRAM=<path to fendrel.exe> -DOBJDUMP=<objdump for the target> -P CheckProgramTables.cmake
#
# fendrel.exe as Windows loads it: a GUI program (no console of its own) that imports from the
# system's own DLLs and Dovrak.dll only (the compiler's runtimes are linked in; the dialogs' and the
# screen readers' DLLs are bound when first used), with a manifest that asks for the common controls 6, per-monitor DPI
# awareness and the UTF-8 code page.
cmake_minimum_required(VERSION 3.25)

set(allowed_dlls comctl32.dll gdi32.dll kernel32.dll msvcrt.dll ole32.dll oleaut32.dll user32.dll
                 uxtheme.dll version.dll winmm.dll advapi32.dll dovrak.dll)
# Bound when a dialog first opens or a screen reader first asks, so that the window shows sooner.
set(bound_late comdlg32.dll shell32.dll oleacc.dll)
set(failures)

execute_process(COMMAND ${OBJDUMP} -p ${PROGRAM} OUTPUT_VARIABLE headers RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${OBJDUMP} could not read ${PROGRAM}")
endif()
if(NOT headers MATCHES "Subsystem[ \t]+00000002")
  list(APPEND failures "not a GUI program")
endif()
string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${headers}")
set(names)
foreach(import IN LISTS imports)
  string(REPLACE "DLL Name: " "" name "${import}")
  string(STRIP "${name}" name)
  string(TOLOWER "${name}" name)
  list(APPEND names ${name})
  if(name IN_LIST bound_late)
    list(APPEND failures "imports ${name} as it starts: list the function in cmake/LateLibraries.cmake")
  elseif(NOT name IN_LIST allowed_dlls)
    list(APPEND failures "imports ${name}, which Windows does not have")
  endif()
endforeach()
if(NOT "dovrak.dll" IN_LIST names)
  list(APPEND failures "does not bind Dovrak.dll at load time")
endif()

file(STRINGS ${PROGRAM} manifest REGEX "Microsoft.Windows.Common-Controls|PerMonitorV2|activeCodePage")
if(NOT manifest MATCHES "Microsoft.Windows.Common-Controls" OR NOT manifest MATCHES "PerMonitorV2")
  list(APPEND failures "no manifest asking for common controls 6 and per-monitor DPI awareness")
endif()
if(NOT manifest MATCHES "<activeCodePage[^>]*>UTF-8</activeCodePage>")
  list(APPEND failures "the manifest does not ask for the UTF-8 code page")
endif()

if(failures)
  list(JOIN failures "\n  " text)
  message(FATAL_ERROR "${PROGRAM}:\n  ${text}")
endif()
message(STATUS "${PROGRAM}: a GUI program importing ${names}")
