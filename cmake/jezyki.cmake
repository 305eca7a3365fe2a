# The Polish catalogue of the programs' messages, compiled by msgfmt into
# share/locale of the build tree (where the programs built there find it)
# and installed beside the other catalogues of the system.
find_program(LOTNISKO_MSGFMT msgfmt REQUIRED)
find_program(LOTNISKO_XGETTEXT xgettext REQUIRED)
find_program(LOTNISKO_MSGMERGE msgmerge REQUIRED)

set(LOTNISKO_JEZYKI pl)
set(LOTNISKO_KATALOG_JEZYKOW_BUDOWY ${PROJECT_BINARY_DIR}/share/locale)
set(_lotnisko_mo)
foreach(jezyk IN LISTS LOTNISKO_JEZYKI)
  set(_mo ${LOTNISKO_KATALOG_JEZYKOW_BUDOWY}/${jezyk}/LC_MESSAGES/lotnisko.mo)
  add_custom_command(OUTPUT ${_mo}
    COMMAND ${CMAKE_COMMAND} -E make_directory
            ${LOTNISKO_KATALOG_JEZYKOW_BUDOWY}/${jezyk}/LC_MESSAGES
    COMMAND ${LOTNISKO_MSGFMT} --check -o ${_mo}
            ${PROJECT_SOURCE_DIR}/po/${jezyk}.po
    DEPENDS ${PROJECT_SOURCE_DIR}/po/${jezyk}.po
    COMMENT "Katalog jezyka ${jezyk}"
    VERBATIM)
  list(APPEND _lotnisko_mo ${_mo})
  if(LOTNISKO_INSTALUJ)
    install(FILES ${_mo} DESTINATION ${CMAKE_INSTALL_LOCALEDIR}/${jezyk}/LC_MESSAGES)
  endif()
endforeach()
add_custom_target(lotnisko_katalogi ALL DEPENDS ${_lotnisko_mo})

# `cmake --build build --target lotnisko_po` gathers the marked texts of
# the sources into lotnisko.pot and merges them into each po/JEZYK.po, for
# a translator to fill in what is new.
add_custom_target(lotnisko_po
  COMMAND ${PROJECT_SOURCE_DIR}/scripts/teksty ${PROJECT_SOURCE_DIR}
          ${PROJECT_BINARY_DIR}/lotnisko.pot
  COMMAND ${LOTNISKO_MSGMERGE} --quiet --update
          --backup=none --no-wrap ${PROJECT_SOURCE_DIR}/po/pl.po
          ${PROJECT_BINARY_DIR}/lotnisko.pot
  VERBATIM)
