# Writes the package's readme and licence texts with Windows line ends: README.txt from
# windows/readme.txt, LICENCE.txt with the game's licence and then those of the libraries the
# program holds (SDL2, FreeType, libpng, zlib, and MinGW-w64's runtime with its thread library,
# from Debian's copyright file of the MinGW-w64 packages).
#   cmake -DSOURCE=... -DLICENCES=... -DPACKAGE=... -DVERSION=... -P write-texts.cmake
cmake_minimum_required(VERSION 3.25)

function(write_text path text)
  string(REPLACE "\r\n" "\n" text "${text}")
  string(REPLACE "\n" "\r\n" text "${text}")
  file(WRITE ${path} "${text}")
endfunction()

file(READ ${SOURCE}/windows/readme.txt readme)
string(REPLACE "@VERSION@" "${VERSION}" readme "${readme}")
write_text(${PACKAGE}/README.txt "${readme}")

file(READ ${SOURCE}/packaging/copyright copyright)
string(REGEX REPLACE "^.*\nLicense: MIT\n" "" licence "${copyright}")
string(REGEX REPLACE "\n \\.\n" "\n\n" licence "${licence}")
string(REGEX REPLACE "(^|\n) " "\\1" licence "${licence}")
set(text "Quib's Glomwick\nCopyright 2026 The Quib's Glomwick developers\n\n${licence}")
set(mingw_copyright /usr/share/doc/mingw-w64-common/copyright)
foreach(library SDL2 FreeType libpng zlib MinGW-w64)
  set(licence_file ${LICENCES}/${library}.txt)
  if(library STREQUAL MinGW-w64)
    set(licence_file ${mingw_copyright})
  endif()
  file(READ ${licence_file} library_licence)
  string(APPEND text "\n\n==== ${library}, linked into glomwick.exe ====\n\n${library_licence}")
endforeach()
write_text(${PACKAGE}/LICENCE.txt "${text}")
