# What a cross build (the browser's, Windows') takes from a native build of the same source in
# GLOMWICK_NATIVE_BUILD, made with the native tools: the files the caller names in
# `native_parts` must be there (`cross_build` names the build and `make_target` what makes
# them, for the error), and the text grid's glyph table is linked into the engine.
set(font_table ${GLOMWICK_NATIVE_BUILD}/generated/font_8x8.cpp)
foreach(needed ${native_parts} ${font_table})
  if(NOT EXISTS ${needed})
    message(FATAL_ERROR "The ${cross_build} needs a native build's ${needed} (make ${make_target} makes it)")
  endif()
endforeach()

add_library(glomwick_font_8x8 STATIC ${font_table})
target_include_directories(glomwick_font_8x8 PRIVATE ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(glomwick_engine PUBLIC glomwick_font_8x8)
