# lotnisko_program(cel opis): installs the program `cel` and its man page,
# made by help2man from the built program's --help and --version when the
# build runs. `opis` is the one line the page's NAME gives after the name.
find_program(LOTNISKO_HELP2MAN help2man)
if(NOT LOTNISKO_HELP2MAN)
  message(STATUS "help2man not found: the programs get no man pages")
endif()

function(lotnisko_program cel opis)
  if(NOT LOTNISKO_INSTALUJ)
    return()
  endif()
  install(TARGETS ${cel} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  if(NOT LOTNISKO_HELP2MAN OR CMAKE_CROSSCOMPILING)
    return()
  endif()
  # help2man finds the synopsis after an English "Usage:"; the programs
  # say "Uzycie:".
  set(pomoc ${CMAKE_CURRENT_BINARY_DIR}/${cel}_dla_man)
  file(GENERATE OUTPUT ${pomoc}
    CONTENT "#!/bin/sh\n\"$<TARGET_FILE:${cel}>\" \"$@\" | sed 's/^Uzycie:/Usage:/'\n"
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
                     GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  set(strona ${CMAKE_CURRENT_BINARY_DIR}/${cel}.1)
  add_custom_command(OUTPUT ${strona}
    COMMAND ${LOTNISKO_HELP2MAN} --no-info --name=${opis}
            --output=${strona} ${pomoc}
    DEPENDS ${cel} ${pomoc}
    COMMENT "Strona man ${cel}.1"
    VERBATIM)
  add_custom_target(${cel}_man ALL DEPENDS ${strona})
  install(FILES ${strona} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()
