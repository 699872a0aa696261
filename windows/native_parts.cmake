# What the Windows build takes from a native build of the same source, made with the native
# tools: the data directory, the text grid's glyph table, the window icon's table and the icon
# tool (for the program's icon file).
set(GLOMWICK_NATIVE_BUILD "" CACHE PATH "A native build of the same source (make windows makes one)")
set(GLOMWICK_WINDOWS_DATA_DIR ${GLOMWICK_NATIVE_BUILD}/data)
set(GLOMWICK_ICON_TOOL ${GLOMWICK_NATIVE_BUILD}/tools/icon/icon)
set(native_icon_table ${GLOMWICK_NATIVE_BUILD}/generated/window_icon.h)
set(native_parts ${GLOMWICK_WINDOWS_DATA_DIR}/QUIB.BSF ${GLOMWICK_ICON_TOOL} ${native_icon_table})
set(cross_build "Windows build")
set(make_target windows)
include(${CMAKE_SOURCE_DIR}/cmake/native_parts.cmake)

add_custom_command(
  OUTPUT ${window_icon_table}
  COMMAND ${CMAKE_COMMAND} -E copy ${native_icon_table} ${window_icon_table}
  DEPENDS ${native_icon_table}
  COMMENT "The window's icon"
  VERBATIM)
