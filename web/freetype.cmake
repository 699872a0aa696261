# FreeType for the browser build, from Debian's source package (scripts/setup-web-deps fetches
# it into GLOMWICK_FREETYPE_SOURCE): only the base layer and the Windows bitmap font driver,
# the one kind of font the game reads.
set(GLOMWICK_FREETYPE_SOURCE "" CACHE PATH "FreeType's source tree (Debian's source package)")
if(NOT EXISTS "${GLOMWICK_FREETYPE_SOURCE}/src/winfonts/winfnt.c")
  message(FATAL_ERROR "No FreeType source in '${GLOMWICK_FREETYPE_SOURCE}' (make web fetches it)")
endif()
set(ft ${GLOMWICK_FREETYPE_SOURCE}/src)
add_library(glomwick_freetype STATIC
  ${ft}/base/ftbase.c ${ft}/base/ftinit.c ${ft}/base/ftsystem.c ${ft}/base/ftdebug.c
  ${ft}/base/ftbitmap.c ${ft}/base/ftwinfnt.c ${ft}/winfonts/winfnt.c)
target_compile_definitions(glomwick_freetype PRIVATE FT2_BUILD_LIBRARY
  PUBLIC "FT_CONFIG_MODULES_H=\"${CMAKE_CURRENT_LIST_DIR}/freetype/ftmodule.h\"")
target_include_directories(glomwick_freetype PUBLIC ${GLOMWICK_FREETYPE_SOURCE}/include)
target_compile_options(glomwick_freetype PRIVATE -w)  # not our code: its warnings are not ours to fix
