# System libraries bound when the program first calls into them, not as it starts: Wine takes
# milliseconds to load each. fendrel.exe binds the dialogs' libraries (comdlg32 and shell32, which
# bring six more system DLLs with them) when a dialog first opens and the screen readers' (oleacc)
# when one first asks for a control; Dovrak.dll binds winmm when a sound is first played. Each gets
# a delay-import library made from the functions listed here; one not listed is still found in the
# ordinary import library, and the test of the file's tables then names its library. Each
# function is listed with the bytes of its arguments, which are part of its name on i686.
set(FENDREL_LATE_comdlg32 GetOpenFileNameA@4 GetOpenFileNameW@4 GetSaveFileNameA@4 GetSaveFileNameW@4
                          CommDlgExtendedError@0)
set(FENDREL_LATE_shell32 SHBrowseForFolderA@4 SHBrowseForFolderW@4 SHGetPathFromIDListA@8 SHGetPathFromIDListW@8
                         SHGetFolderPathA@20 SHGetFolderPathW@20 SHGetKnownFolderPath@16)
set(FENDREL_LATE_oleacc CreateStdAccessibleObject@16 LresultFromObject@12)
set(FENDREL_LATE_winmm sndPlaySoundA@8)

# fendrel_bind_late(<target> PUBLIC|PRIVATE <library>...): the target binds those libraries when it
# first calls into them.
function(fendrel_bind_late target scope)
  find_program(FENDREL_DLLTOOL NAMES ${CMAKE_DLLTOOL} REQUIRED)
  set(libraries)
  foreach(library IN LISTS ARGN)
    set(def ${CMAKE_CURRENT_BINARY_DIR}/late/${library}.def)
    set(archive ${CMAKE_CURRENT_BINARY_DIR}/late/lib${library}_late.a)
    set(functions ${FENDREL_LATE_${library}})
    set(undecorate --kill-at)
    if(CMAKE_SIZEOF_VOID_P EQUAL 8)
      list(TRANSFORM functions REPLACE "@[0-9]+$" "")
      set(undecorate)
    endif()
    list(JOIN functions "\n" functions)
    file(CONFIGURE OUTPUT ${def} CONTENT "LIBRARY ${library}.dll\nEXPORTS\n${functions}\n")
    add_custom_command(OUTPUT ${archive}
      COMMAND ${FENDREL_DLLTOOL} ${undecorate} --input-def ${def} --output-delaylib ${archive}
      DEPENDS ${def} VERBATIM)
    list(APPEND libraries ${archive})
  endforeach()
  add_custom_target(${target}_late_libraries DEPENDS ${libraries})
  add_dependencies(${target} ${target}_late_libraries)
  target_link_libraries(${target} ${scope} ${libraries} delayimp ${ARGN})
endfunction()
