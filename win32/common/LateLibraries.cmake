# The dialogs' libraries are bound when a dialog is first opened, and the screen readers' when one
# first asks for a control, not as the program starts: the dialogs' bring six more system DLLs with
# them, which Wine takes tens of milliseconds to load. Each gets a delay-import library made from
# the functions listed here; one not listed is still found in the ordinary import library, and the
# windows_fendrel_exe_tables test then names its library. Each function is listed with the bytes of its
# arguments, which are part of its name on i686.
set(FENDREL_LATE_LIBRARIES comdlg32 shell32 oleacc)
set(FENDREL_LATE_comdlg32 GetOpenFileNameA@4 GetOpenFileNameW@4 GetSaveFileNameA@4 GetSaveFileNameW@4
                          CommDlgExtendedError@0)
set(FENDREL_LATE_shell32 SHBrowseForFolderA@4 SHBrowseForFolderW@4 SHGetPathFromIDListA@8 SHGetPathFromIDListW@8
                         SHGetFolderPathA@20 SHGetFolderPathW@20 SHGetKnownFolderPath@16)
set(FENDREL_LATE_oleacc CreateStdAccessibleObject@16 LresultFromObject@12)

# fendrel_bind_late(<target>): the target binds those libraries when it first calls into them.
function(fendrel_bind_late target)
  find_program(FENDREL_DLLTOOL NAMES ${CMAKE_DLLTOOL} REQUIRED)
  set(libraries)
  foreach(library IN LISTS FENDREL_LATE_LIBRARIES)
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
  target_link_libraries(${target} PUBLIC ${libraries} delayimp ${FENDREL_LATE_LIBRARIES})
endfunction()
