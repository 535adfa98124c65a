# The windows' pictures and the program's icon, rendered from our SVGs at build time: every picture
# at 100, 150 and 200 percent, the icon at the sizes Windows asks for. They go into the program as
# resources.
include(${PROJECT_SOURCE_DIR}/cmake/RenderedPictures.cmake)
find_program(FENDREL_IMAGEMAGICK_CONVERT convert REQUIRED)

set(FENDREL_PICTURES about about_banner attach_drive convert disconnect_drive launch load_cd load_image
                     ok_ball pointer remove_cd save_config)
set(FENDREL_ICON_SIZES 16 20 24 32 40 48 64 256)

function(fendrel_make_pictures)
  set(folder ${CMAKE_CURRENT_BINARY_DIR}/pictures)
  file(MAKE_DIRECTORY ${folder})
  fendrel_render_pictures(outputs ${folder} ${FENDREL_PICTURES})
  set(entries)
  foreach(picture IN LISTS FENDREL_PICTURES)
    foreach(scale IN LISTS FENDREL_PICTURE_SCALES)
      string(TOUPPER "${picture}_${scale}" resource)
      string(APPEND entries "${resource} RCDATA \"${folder}/${picture}-${scale}.png\"\n")
    endforeach()
  endforeach()

  set(icon_pngs)
  foreach(size IN LISTS FENDREL_ICON_SIZES)
    set(png ${folder}/fendrel-icon-${size}.png)
    add_custom_command(OUTPUT ${png}
      COMMAND ${FENDREL_RSVG_CONVERT} --width ${size} --height ${size} --output ${png}
              ${PROJECT_SOURCE_DIR}/resources/fendrel.svg
      DEPENDS ${PROJECT_SOURCE_DIR}/resources/fendrel.svg VERBATIM)
    list(APPEND icon_pngs ${png})
  endforeach()
  set(icon ${folder}/fendrel.ico)
  add_custom_command(OUTPUT ${icon}
    COMMAND ${FENDREL_IMAGEMAGICK_CONVERT} ${icon_pngs} ${icon}
    DEPENDS ${icon_pngs} VERBATIM)
  list(APPEND outputs ${icon})

  configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/fendrel.manifest.in ${folder}/fendrel.manifest @ONLY)
  set(rc ${folder}/fendrel_pictures.rc)
  file(CONFIGURE OUTPUT ${rc} @ONLY CONTENT [[
// The program's icon, manifest and pictures.
1 ICON "@icon@"
1 24 "@folder@/fendrel.manifest"
@entries@]])
  add_custom_target(win32_pictures DEPENDS ${outputs})
  set_property(GLOBAL PROPERTY FENDREL_PICTURES_RC ${rc})
  set_property(GLOBAL PROPERTY FENDREL_PICTURES_FILES ${outputs} ${folder}/fendrel.manifest)
endfunction()

# fendrel_use_pictures(<target>): the program carries the pictures, the icon and the manifest.
function(fendrel_use_pictures target)
  get_property(rc GLOBAL PROPERTY FENDREL_PICTURES_RC)
  get_property(files GLOBAL PROPERTY FENDREL_PICTURES_FILES)
  add_dependencies(${target} win32_pictures)
  set_source_files_properties(${rc} TARGET_DIRECTORY ${target} PROPERTIES OBJECT_DEPENDS "${files}")
  target_sources(${target} PRIVATE ${rc})
endfunction()
