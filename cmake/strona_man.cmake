# lotnisko_program(cel opis_en opis_pl): installs the program `cel` and its
# man pages, English (man1) and Polish (pl/man1), made by help2man from the
# built program's --help and --version in each language when the build
# runs. `opis_en` and `opis_pl` are the one line each page's NAME gives
# after the name; the sections --help has no room for (EXIT STATUS, FILES,
# ...) come from help2man include files beside the program's sources:
# `cel`.en.h2m in English and `cel`.h2m in Polish. The pages are installed
# gzipped, as man reads them; -n leaves out the name and time, so the same
# sources give the same bytes.
find_program(LOTNISKO_HELP2MAN help2man)
find_program(LOTNISKO_GZIP gzip)
find_program(LOTNISKO_SED sed)
if(NOT LOTNISKO_HELP2MAN OR NOT LOTNISKO_GZIP OR NOT LOTNISKO_SED)
  message(STATUS "help2man, sed or gzip not found: the programs get no man pages")
endif()

# help2man speaks English only here (its Polish needs a Polish locale the
# machine may not have), so the Polish page gets its headings from sed.
set(_lotnisko_naglowki_pl
  -e "s/^\\.SH NAME$/.SH NAZWA/"
  -e "s/^\\.SH SYNOPSIS$/.SH SKLADNIA/"
  -e "s/^\\.SH DESCRIPTION$/.SH OPIS/"
  -e "s/^\\.SH \"EXIT STATUS\"$/.SH \"KOD WYJSCIA\"/"
  -e "s/^\\.SH FILES$/.SH PLIKI/"
  -e "s/^\\.SH FIGURES$/.SH MIARY/"
  -e "s/\"User Commands\"$/\"Polecenia uzytkownika\"/")

# One page of `cel`: the program run under `srodowisko` (the variables that
# choose its language), the include file `wstawka` and, when not empty, the
# sed script `naglowki` on the page, into `wyjscie`.1.gz.
function(_lotnisko_strona cel opis wstawka srodowisko naglowki wyjscie)
  # help2man finds the synopsis after an English "Usage:"; the Polish help
  # says "Uzycie:".
  set(pomoc ${wyjscie}_pomoc)
  file(GENERATE OUTPUT ${pomoc}
    CONTENT "#!/bin/sh\n${srodowisko} \"$<TARGET_FILE:${cel}>\" \"$@\" | sed 's/^Uzycie:/Usage:/'\n"
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
                     GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  get_filename_component(katalog ${wyjscie} DIRECTORY)
  set(naglowkiPo)
  if(naglowki)
    set(naglowkiPo COMMAND ${LOTNISKO_SED} -i ${naglowki} ${wyjscie}.1)
  endif()
  add_custom_command(OUTPUT ${wyjscie}.1.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${katalog}
    COMMAND ${LOTNISKO_HELP2MAN} --no-info --name=${opis}
            --include=${wstawka} --output=${wyjscie}.1 ${pomoc}
    ${naglowkiPo}
    COMMAND ${LOTNISKO_GZIP} -9nf ${wyjscie}.1
    DEPENDS ${cel} lotnisko_katalogi ${pomoc} ${wstawka}
    COMMENT "Strona man ${wyjscie}.1"
    VERBATIM)
endfunction()

function(lotnisko_program cel opis_en opis_pl)
  if(NOT LOTNISKO_INSTALUJ)
    return()
  endif()
  install(TARGETS ${cel} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  if(NOT LOTNISKO_HELP2MAN OR NOT LOTNISKO_GZIP OR NOT LOTNISKO_SED
     OR CMAKE_CROSSCOMPILING)
    return()
  endif()
  set(en ${CMAKE_CURRENT_BINARY_DIR}/man/man1/${cel})
  set(pl ${CMAKE_CURRENT_BINARY_DIR}/man/pl/man1/${cel})
  _lotnisko_strona(${cel} "${opis_en}" ${CMAKE_CURRENT_SOURCE_DIR}/${cel}.en.h2m
                   "LC_ALL=C LANGUAGE=" "" ${en})
  _lotnisko_strona(${cel} "${opis_pl}" ${CMAKE_CURRENT_SOURCE_DIR}/${cel}.h2m
                   "LC_ALL=C.UTF-8 LANGUAGE=pl" "${_lotnisko_naglowki_pl}" ${pl})
  add_custom_target(${cel}_man ALL DEPENDS ${en}.1.gz ${pl}.1.gz)
  install(FILES ${en}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES ${pl}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/pl/man1)
endfunction()
