# The rules of the data directory: one command per source, each naming exactly its inputs.
set(assets ${CMAKE_SOURCE_DIR}/assets)
set(data_files)

# Screens: <Name>.svg -> <Name>.ART, .B, .O, .OB.
foreach(name ${GLOMWICK_SCREENS})
  set(source ${assets}/screens/${name}.svg)
  set(outputs)
  foreach(extension ART B O OB)
    list(APPEND outputs ${GLOMWICK_DATA_DIR}/${name}.${extension})
  endforeach()
  add_custom_command(
    OUTPUT ${outputs}
    COMMAND mkdata screen ${source} ${GLOMWICK_DATA_DIR}
    DEPENDS mkdata ${source}
    COMMENT "Screen ${name}"
    VERBATIM)
  list(APPEND data_files ${outputs})
endforeach()

# Sprites: assets/sprites/<noun>/ -> <noun>.PIX, checked against the objects table.
file(GLOB sprite_entries CONFIGURE_DEPENDS LIST_DIRECTORIES true ${assets}/sprites/*)
set(sprite_nouns)
foreach(entry ${sprite_entries})
  if(IS_DIRECTORY ${entry})
    get_filename_component(noun ${entry} NAME)
    list(APPEND sprite_nouns ${noun})
    file(GLOB frames CONFIGURE_DEPENDS ${entry}/*.xpm)
    add_custom_command(
      OUTPUT ${GLOMWICK_DATA_DIR}/${noun}.PIX
      COMMAND mkdata sprite ${entry} ${GLOMWICK_OBJECT_LIST} ${GLOMWICK_DATA_DIR}
      DEPENDS mkdata ${GLOMWICK_OBJECT_LIST} ${frames} ${entry}  # the folder: a frame removed
      COMMENT "Sprite ${noun}"
      VERBATIM)
    list(APPEND data_files ${GLOMWICK_DATA_DIR}/${noun}.PIX)
  endif()
endforeach()
set(sprite_check ${CMAKE_CURRENT_BINARY_DIR}/sprites-checked)
add_custom_command(
  OUTPUT ${sprite_check}
  COMMAND mkdata check-sprites ${GLOMWICK_OBJECT_LIST} ${sprite_check} ${sprite_nouns}
  DEPENDS mkdata ${GLOMWICK_OBJECT_LIST}
  COMMENT "Checking that every object with a picture has a sprite folder"
  VERBATIM)
list(APPEND data_files ${sprite_check})

# Title fonts, rasterised from Debian's free outline fonts.
set(GLOMWICK_SERIF_OUTLINE /usr/share/fonts/truetype/liberation/LiberationSerif-Regular.ttf
    CACHE FILEPATH "Outline font of the \"tms rmn\" title face")
set(GLOMWICK_SCRIPT_OUTLINE /usr/share/fonts/opentype/urw-base35/Z003-MediumItalic.otf
    CACHE FILEPATH "Outline font of the \"script\" title face")
# The pipeline's tests rasterise the same outlines to compare glyphs.
target_compile_definitions(glomwick_pipeline INTERFACE
  GLOMWICK_SERIF_OUTLINE="${GLOMWICK_SERIF_OUTLINE}" GLOMWICK_SCRIPT_OUTLINE="${GLOMWICK_SCRIPT_OUTLINE}"
  GLOMWICK_MKDATA="$<TARGET_FILE:mkdata>")
set(font_outputs ${GLOMWICK_DATA_DIR}/tmsrmn.fon ${GLOMWICK_DATA_DIR}/script.fon)
add_custom_command(
  OUTPUT ${font_outputs}
  COMMAND mkdata fonts ${GLOMWICK_SERIF_OUTLINE} ${GLOMWICK_SCRIPT_OUTLINE} ${GLOMWICK_DATA_DIR}
  DEPENDS mkdata ${GLOMWICK_SERIF_OUTLINE} ${GLOMWICK_SCRIPT_OUTLINE}
  COMMENT "Title fonts"
  VERBATIM)
list(APPEND data_files ${font_outputs})

# The help file.
add_custom_command(
  OUTPUT ${GLOMWICK_DATA_DIR}/help.dat
  COMMAND mkdata help ${assets}/help.txt ${GLOMWICK_DATA_DIR}
  DEPENDS mkdata ${assets}/help.txt
  COMMENT "Help file"
  VERBATIM)
list(APPEND data_files ${GLOMWICK_DATA_DIR}/help.dat)

add_custom_target(data ALL DEPENDS ${data_files})
# The files an installed game plays from (the sprite check's mark is not one of them).
set(installed_data_files ${data_files})
list(REMOVE_ITEM installed_data_files ${sprite_check})
set_property(GLOBAL APPEND PROPERTY GLOMWICK_DATA_FILES ${installed_data_files})
