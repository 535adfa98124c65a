# Our SVG pictures rendered to PNG at build time with rsvg-convert, at 100, 150 and 200 percent, for
# the windows that draw bitmaps: a window scales the nearest larger rendering to the exact pixels a
# control needs, which keeps every picture sharp from 100 to 200 percent and leaves no SVG to parse
# at start-up.
#   fendrel_render_pictures(<output list variable> <folder> <picture>...)
# makes <folder>/<picture>-<scale>.png from resources/<picture>.svg.
find_program(FENDREL_RSVG_CONVERT rsvg-convert REQUIRED)

set(FENDREL_PICTURE_SCALES 100 150 200)

function(fendrel_render_pictures outputs folder)
  set(rendered)
  foreach(picture IN LISTS ARGN)
    set(svg ${PROJECT_SOURCE_DIR}/resources/${picture}.svg)
    foreach(scale IN LISTS FENDREL_PICTURE_SCALES)
      set(png ${folder}/${picture}-${scale}.png)
      math(EXPR whole "${scale} / 100")
      math(EXPR tenths "(${scale} % 100) / 10")
      add_custom_command(OUTPUT ${png}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
        COMMAND ${FENDREL_RSVG_CONVERT} --zoom ${whole}.${tenths} --output ${png} ${svg}
        DEPENDS ${svg} VERBATIM)
      list(APPEND rendered ${png})
    endforeach()
  endforeach()
  set(${outputs} ${rendered} PARENT_SCOPE)
endfunction()
