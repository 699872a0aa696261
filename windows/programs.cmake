# The Windows programs and their package: glomwick.exe (the window, without a console of its
# own) and glomwick-headless.exe (the tests' program), each with the icon, the version and the
# manifest; the package's folder (the program, the data directory, the readme and the licences)
# with the `windows_zip` and `windows_installer` targets that pack it.
set(GLOMWICK_WINDOWS_PACKAGE glomwick-${PROJECT_VERSION}-windows-x64)
set(package_dir ${CMAKE_BINARY_DIR}/${GLOMWICK_WINDOWS_PACKAGE})

# The icon, every size Explorer asks for, drawn by the native icon tool.
set(icon_pngs)
foreach(size 16 32 48 64 128 256)
  set(png ${CMAKE_BINARY_DIR}/icon/${size}.png)
  add_custom_command(
    OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icon
    COMMAND ${GLOMWICK_ICON_TOOL} ${GLOMWICK_ICON_SPRITE} ${size} ${png}
    DEPENDS ${GLOMWICK_ICON_TOOL} ${GLOMWICK_ICON_SPRITE}
    VERBATIM)
  list(APPEND icon_pngs ${png})
endforeach()
set(GLOMWICK_WINDOWS_ICON ${CMAKE_BINARY_DIR}/glomwick.ico)
add_custom_command(
  OUTPUT ${GLOMWICK_WINDOWS_ICON}
  COMMAND convert ${icon_pngs} ${GLOMWICK_WINDOWS_ICON}
  DEPENDS ${icon_pngs}
  COMMENT "The program's icon"
  VERBATIM)

foreach(program glomwick glomwick-headless)
  set(GLOMWICK_WINDOWS_PROGRAM ${program})
  set(GLOMWICK_WINDOWS_DESCRIPTION "Quib's Glomwick")
  if(program STREQUAL glomwick-headless)
    set(GLOMWICK_WINDOWS_DESCRIPTION "Quib's Glomwick without a window (recordings and tests)")
  endif()
  configure_file(${CMAKE_CURRENT_LIST_DIR}/glomwick.rc.in ${CMAKE_BINARY_DIR}/${program}.rc @ONLY)
  target_sources(${program} PRIVATE ${CMAKE_BINARY_DIR}/${program}.rc)
  set_source_files_properties(${CMAKE_BINARY_DIR}/${program}.rc PROPERTIES
    OBJECT_DEPENDS "${GLOMWICK_WINDOWS_ICON};${CMAKE_CURRENT_LIST_DIR}/glomwick.manifest")
endforeach()
# The window program is a Windows program: no console opens with it (one it was started from
# is used for its text).
set_target_properties(glomwick PROPERTIES WIN32_EXECUTABLE TRUE)

# The package's folder: the program with its data directory beside it, where it looks first.
file(GLOB package_data CONFIGURE_DEPENDS ${GLOMWICK_WINDOWS_DATA_DIR}/*)
list(FILTER package_data EXCLUDE REGEX "\\.(sav|tmp)$")
set(licences ${GLOMWICK_WINDOWS_LIBRARIES}/licences)
add_custom_command(
  OUTPUT ${package_dir}/glomwick.exe
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${package_dir}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${package_dir}/data
  COMMAND ${CMAKE_COMMAND} -E copy ${package_data} ${package_dir}/data
  COMMAND ${CMAKE_COMMAND} -DSOURCE=${CMAKE_SOURCE_DIR} -DLICENCES=${licences}
          -DPACKAGE=${package_dir} -DVERSION=${PROJECT_VERSION}
          -P ${CMAKE_CURRENT_LIST_DIR}/write-texts.cmake
  COMMAND ${CMAKE_STRIP} -o ${package_dir}/glomwick.exe $<TARGET_FILE:glomwick>
  DEPENDS glomwick ${package_data} ${CMAKE_CURRENT_LIST_DIR}/write-texts.cmake
          ${CMAKE_CURRENT_LIST_DIR}/readme.txt ${CMAKE_SOURCE_DIR}/packaging/copyright
  COMMENT "The package's folder ${GLOMWICK_WINDOWS_PACKAGE}"
  VERBATIM)
add_custom_target(windows_package ALL DEPENDS ${package_dir}/glomwick.exe)

# The headless program plays from the same data directory, beside it in the build folder.
add_custom_command(
  TARGET glomwick-headless POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/data
  COMMAND ${CMAKE_COMMAND} -E copy ${package_data} ${CMAKE_BINARY_DIR}/data
  VERBATIM)

set(zip ${CMAKE_BINARY_DIR}/${GLOMWICK_WINDOWS_PACKAGE}.zip)
add_custom_command(
  OUTPUT ${zip}
  COMMAND ${CMAKE_COMMAND} -E rm -f ${zip}
  COMMAND zip -q -9 -r -X ${zip} ${GLOMWICK_WINDOWS_PACKAGE}
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
  DEPENDS ${package_dir}/glomwick.exe
  COMMENT "The zip ${GLOMWICK_WINDOWS_PACKAGE}.zip"
  VERBATIM)
add_custom_target(windows_zip DEPENDS ${zip})

set(installer ${CMAKE_BINARY_DIR}/glomwick-${PROJECT_VERSION}-windows-x64-setup.exe)
add_custom_command(
  OUTPUT ${installer}
  COMMAND makensis -V2 -DVERSION=${PROJECT_VERSION} -DPACKAGE=${package_dir}
          -DICON=${GLOMWICK_WINDOWS_ICON} -DOUTPUT=${installer}
          ${CMAKE_CURRENT_LIST_DIR}/installer.nsi
  DEPENDS ${package_dir}/glomwick.exe ${CMAKE_CURRENT_LIST_DIR}/installer.nsi ${GLOMWICK_WINDOWS_ICON}
  COMMENT "The installer glomwick-${PROJECT_VERSION}-windows-x64-setup.exe"
  VERBATIM)
add_custom_target(windows_installer DEPENDS ${installer})
