# Our SVG pictures rendered to PNG at build time with rsvg-convert, at 100, 150 and 200 percent, for
# the windows that draw bitmaps: a window scales the nearest larger rendering to the exact pixels a
# control needs, which keeps every picture sharp from 100 to 200 percent and leaves no SVG to parse
# at start-up. A picture a window shows at one size only is named with that size at 100 percent
# (<picture>:<width>x<height>) and rendered stretched to it: the window then has no pixels to scale
# and no more to decode than it shows.
#   fendrel_render_pictures(<output list variable> <folder> <picture>[:<width>x<height>]...)
# makes <folder>/<picture>-<scale>.png from resources/<picture>.svg.
find_program(FENDREL_RSVG_CONVERT rsvg-convert REQUIRED)

set(FENDREL_PICTURE_SCALES 100 150 200)

function(fendrel_render_pictures outputs folder)
  set(rendered)
  foreach(entry IN LISTS ARGN)
    string(REGEX MATCH "^([a-z_]+)(:([0-9]+)x([0-9]+))?$" matched "${entry}")
    if(NOT matched)
      message(FATAL_ERROR "'${entry}' is not <picture> or <picture>:<width>x<height>")
    endif()
    set(picture ${CMAKE_MATCH_1})
    set(width ${CMAKE_MATCH_3})
    set(height ${CMAKE_MATCH_4})
    set(svg ${PROJECT_SOURCE_DIR}/resources/${picture}.svg)
    foreach(scale IN LISTS FENDREL_PICTURE_SCALES)
      set(png ${folder}/${picture}-${scale}.png)
      if(width)
        # Rounded half up, as a window multiplies a size by its scale.
        math(EXPR scaled_width "(${width} * ${scale} + 50) / 100")
        math(EXPR scaled_height "(${height} * ${scale} + 50) / 100")
        set(size --width ${scaled_width} --height ${scaled_height})
      else()
        math(EXPR whole "${scale} / 100")
        math(EXPR tenths "(${scale} % 100) / 10")
        set(size --zoom ${whole}.${tenths})
      endif()
      add_custom_command(OUTPUT ${png}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
        COMMAND ${FENDREL_RSVG_CONVERT} ${size} --output ${png} ${svg}
        DEPENDS ${svg} VERBATIM)
      list(APPEND rendered ${png})
    endforeach()
  endforeach()
  set(${outputs} ${rendered} PARENT_SCOPE)
endfunction()
