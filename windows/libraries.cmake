# The libraries of the Windows build: SDL2, libpng and zlib as scripts/setup-windows-deps
# cross-built them (static, in GLOMWICK_WINDOWS_LIBRARIES), FreeType from its source as in the
# browser build. The programs link everything statically, the C++ and thread runtimes too, so
# that the package holds the program and its data and nothing else.
set(GLOMWICK_WINDOWS_LIBRARIES "" CACHE PATH "The cross-built libraries (make windows builds them)")
set(GLOMWICK_FREETYPE_SOURCE "" CACHE PATH "FreeType's source tree (Debian's source package)")
if(NOT EXISTS "${GLOMWICK_WINDOWS_LIBRARIES}/lib/libSDL2.a")
  message(FATAL_ERROR "No cross-built libraries in '${GLOMWICK_WINDOWS_LIBRARIES}' (make windows builds them)")
endif()
include(${CMAKE_SOURCE_DIR}/web/freetype.cmake)

find_package(SDL2 CONFIG REQUIRED PATHS ${GLOMWICK_WINDOWS_LIBRARIES} NO_DEFAULT_PATH)
set(sdl_library SDL2::SDL2-static)

add_library(glomwick_windows_png INTERFACE)
target_include_directories(glomwick_windows_png INTERFACE ${GLOMWICK_WINDOWS_LIBRARIES}/include)
target_link_libraries(glomwick_windows_png INTERFACE
  ${GLOMWICK_WINDOWS_LIBRARIES}/lib/libpng16.a ${GLOMWICK_WINDOWS_LIBRARIES}/lib/libz.a)
set(png_library glomwick_windows_png)

add_link_options(-static -static-libgcc -static-libstdc++)
# The C library's thread-safe time functions (localtime_r), as on a POSIX system.
add_compile_definitions(_POSIX_THREAD_SAFE_FUNCTIONS=200112L)
