# The browser build: the engine on the web backend as glomwick.js and glomwick.wasm, the data
# directory of a native build packed into glomwick.data, and the page, all in one folder that
# any web server can serve. What the native build makes with its own tools (the data, the text
# grid's glyph table, the startup file's reader) is taken from it.
set(GLOMWICK_NATIVE_BUILD "" CACHE PATH "A native build of the same source (make web makes one)")
set(GLOMWICK_WEB_SITE ${CMAKE_BINARY_DIR}/site CACHE PATH "Where the page and its files go")
set(GLOMWICK_WEB_DATA_DIR ${GLOMWICK_NATIVE_BUILD}/data)
set(GLOMWICK_BSF_TOOL ${GLOMWICK_NATIVE_BUILD}/tools/bsf/bsf)
set(native_parts ${GLOMWICK_WEB_DATA_DIR}/QUIB.BSF ${GLOMWICK_BSF_TOOL})
set(cross_build "browser build")
set(make_target web)
include(${CMAKE_SOURCE_DIR}/cmake/native_parts.cmake)

file(GLOB_RECURSE PLATFORM_WEB_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/platform/web/*.cpp)
add_library(glomwick_platform_web STATIC ${PLATFORM_WEB_SOURCES})
target_include_directories(glomwick_platform_web PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(glomwick_platform_web PUBLIC glomwick_platform_posix)

# Asyncify lets the game's blocking waits give the browser its turn; the runtime ends with the
# game, so that its last lines are printed and the page hears of it. A function called from one
# place only is inlined there only when small: inlining all such functions made main one
# function of most of the game (38,000 lines of WebAssembly text), which the browser's
# optimising compiler did not reach before a fast demo was over.
set(game_link_options
  -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536
  -sBINARYEN_EXTRA_PASSES=--one-caller-inline-max-function-size=100
  -sALLOW_MEMORY_GROWTH -sEXIT_RUNTIME -sENVIRONMENT=web
  -lidbfs.js -sEXPORTED_RUNTIME_METHODS=FS,addRunDependency,removeRunDependency)

# Asyncify instruments only the functions that can reach a wait: instrumenting every function
# that calls through a pointer (its default) made the whole game several times slower. They are
# found in a first link of the same game, the survey, which keeps its function names and in
# which Asyncify says which imports wait (web/asyncify_waits.py); the survey's functions are
# those Asyncify sees in the game's own link, whose optimisation before Asyncify is the same.
set(survey_dir ${CMAKE_BINARY_DIR}/asyncify-survey)
set(survey_advice ${survey_dir}/advice.txt)
set(asyncify_list ${CMAKE_BINARY_DIR}/asyncify-waits.txt)
add_executable(glomwick_survey ${CMAKE_SOURCE_DIR}/src/main_web.cpp)
target_link_libraries(glomwick_survey PRIVATE glomwick_engine glomwick_platform_web)
target_link_options(glomwick_survey PRIVATE ${game_link_options}
  -sASYNCIFY_IGNORE_INDIRECT -sASYNCIFY_ADVISE --profiling-funcs)
set_target_properties(glomwick_survey PROPERTIES
  RUNTIME_OUTPUT_DIRECTORY ${survey_dir}
  RULE_LAUNCH_LINK "${CMAKE_CURRENT_LIST_DIR}/output-to.sh ${survey_advice}")
add_custom_command(OUTPUT ${asyncify_list}
  COMMAND python3 ${CMAKE_CURRENT_LIST_DIR}/asyncify_waits.py ${survey_dir}/glomwick_survey.wasm
          ${survey_advice} ${asyncify_list}
  DEPENDS glomwick_survey ${CMAKE_CURRENT_LIST_DIR}/asyncify_waits.py
  COMMENT "Finding the functions that can reach a wait"
  VERBATIM)
add_custom_target(asyncify_waits DEPENDS ${asyncify_list})

file(GLOB web_data CONFIGURE_DEPENDS ${GLOMWICK_WEB_DATA_DIR}/*)
list(FILTER web_data EXCLUDE REGEX "\\.(sav|tmp)$")
add_executable(glomwick ${CMAKE_SOURCE_DIR}/src/main_web.cpp)
target_link_libraries(glomwick PRIVATE glomwick_engine glomwick_platform_web)
add_dependencies(glomwick asyncify_waits)
set_target_properties(glomwick PROPERTIES
  RUNTIME_OUTPUT_DIRECTORY ${GLOMWICK_WEB_SITE}
  LINK_DEPENDS "${web_data};${asyncify_list}")
target_link_options(glomwick PRIVATE ${game_link_options} "-sASYNCIFY_ONLY=@${asyncify_list}"
  "--preload-file=${GLOMWICK_WEB_DATA_DIR}@/game"
  "--exclude-file=*.sav" "--exclude-file=*.tmp")

# The page, with the startup file's switch word for ?demo; its manifest and icons, which let a
# phone install it as an app.
set(page_files index.html glomwick-page.js glomwick-touch.js glomwick-page.css manifest.webmanifest)
set(icon_files icon-192.png icon-512.png)
list(TRANSFORM page_files PREPEND ${CMAKE_CURRENT_LIST_DIR}/ OUTPUT_VARIABLE page_sources)
list(TRANSFORM page_files PREPEND ${GLOMWICK_WEB_SITE}/ OUTPUT_VARIABLE page_outputs)
list(TRANSFORM icon_files PREPEND ${GLOMWICK_NATIVE_BUILD}/web-icons/ OUTPUT_VARIABLE icon_sources)
list(TRANSFORM icon_files PREPEND ${GLOMWICK_WEB_SITE}/ OUTPUT_VARIABLE icon_outputs)
add_custom_command(OUTPUT ${page_outputs} ${icon_outputs}
  COMMAND ${CMAKE_COMMAND} -DBSF=${GLOMWICK_BSF_TOOL} -DDATA=${GLOMWICK_WEB_DATA_DIR}
          -DSOURCE=${CMAKE_CURRENT_LIST_DIR} -DSITE=${GLOMWICK_WEB_SITE}
          -P ${CMAKE_CURRENT_LIST_DIR}/write-page.cmake
  COMMAND ${CMAKE_COMMAND} -E copy ${icon_sources} ${GLOMWICK_WEB_SITE}
  DEPENDS ${page_sources} ${icon_sources} ${CMAKE_CURRENT_LIST_DIR}/write-page.cmake
          ${GLOMWICK_WEB_DATA_DIR}/QUIB.BSF
  COMMENT "Writing the page"
  VERBATIM)
add_custom_target(web_page ALL DEPENDS ${page_outputs} ${icon_outputs})

# The service worker keeps every file of the site for playing offline, in a cache named after
# the digest of them all: a new build is a new cache, which replaces the old one. It is written
# again whenever the game is linked (glomwick.js, .wasm and .data are the link's) or the page
# changes.
set(service_worker ${GLOMWICK_WEB_SITE}/service-worker.js)
add_custom_command(OUTPUT ${service_worker}
  COMMAND ${CMAKE_COMMAND} -DSOURCE=${CMAKE_CURRENT_LIST_DIR}/service-worker.js
          -DSITE=${GLOMWICK_WEB_SITE} "-DFILES=${page_files};${icon_files};glomwick.js;glomwick.wasm;glomwick.data"
          -P ${CMAKE_CURRENT_LIST_DIR}/write-service-worker.cmake
  DEPENDS glomwick web_page ${page_outputs} ${icon_outputs}
          ${CMAKE_CURRENT_LIST_DIR}/service-worker.js
          ${CMAKE_CURRENT_LIST_DIR}/write-service-worker.cmake
  COMMENT "Writing the service worker"
  VERBATIM)
add_custom_target(web_service_worker ALL DEPENDS ${service_worker})
