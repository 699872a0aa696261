# Run by CPack once the package's tree is staged, before it is packed: takes out of the program
# the sections an installed program has no use for (.comment, .note), as Debian's own
# packaging does; CPack's strip leaves them.
file(GLOB_RECURSE programs "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/glomwick")  # files only: usr/bin's
foreach(program IN LISTS programs)
  execute_process(COMMAND "${CPACK_GLOMWICK_STRIP}" --remove-section=.comment --remove-section=.note
                          "${program}"
                  RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "cannot strip ${program}")
  endif()
endforeach()
