# Writes the page and its manifest into the site folder, with the startup file's switch word,
# which ?demo types.
#   cmake -DBSF=tools/bsf/bsf -DDATA=data -DSOURCE=web -DSITE=site -P write-page.cmake
execute_process(COMMAND ${BSF} read ${DATA}/QUIB.BSF OUTPUT_VARIABLE header RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "bsf cannot read ${DATA}/QUIB.BSF")
endif()
string(REGEX MATCH "switch word: ([^\n]*)" found "${header}")
set(GLOMWICK_SWITCH_WORD "${CMAKE_MATCH_1}")
configure_file(${SOURCE}/index.html ${SITE}/index.html @ONLY)
configure_file(${SOURCE}/glomwick-page.js ${SITE}/glomwick-page.js COPYONLY)
configure_file(${SOURCE}/glomwick-touch.js ${SITE}/glomwick-touch.js COPYONLY)
configure_file(${SOURCE}/glomwick-page.css ${SITE}/glomwick-page.css COPYONLY)
configure_file(${SOURCE}/manifest.webmanifest ${SITE}/manifest.webmanifest COPYONLY)
