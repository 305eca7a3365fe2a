# What `cmake --install` puts under the prefix besides the programs: the
# core library, its headers and a CMake package, so that another project's
# find_package(lotnisko 1.1 CONFIG REQUIRED) gives it lotnisko::rdzen, and
# the licence.
include(CMakePackageConfigHelpers)

set(LOTNISKO_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/lotnisko)

install(TARGETS lotnisko_rdzen EXPORT lotniskoTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
# include/lotnisko/ holds the public headers only, the model's parts stay in
# src/model/: the whole folder is the installed API (.ci/pakiet lists it).
install(DIRECTORY ${PROJECT_SOURCE_DIR}/include/lotnisko
  DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}
  FILES_MATCHING PATTERN "*.h")
install(EXPORT lotniskoTargets
  NAMESPACE lotnisko::
  DESTINATION ${LOTNISKO_CMAKE_DIR})

configure_package_config_file(
  ${PROJECT_SOURCE_DIR}/cmake/lotniskoConfig.cmake.in
  ${PROJECT_BINARY_DIR}/lotniskoConfig.cmake
  INSTALL_DESTINATION ${LOTNISKO_CMAKE_DIR})
# 1.x builds keep the library's names and meaning: a request for 1.0 is
# met by 1.1, one for 2.0 is not.
write_basic_package_version_file(
  ${PROJECT_BINARY_DIR}/lotniskoConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES
  ${PROJECT_BINARY_DIR}/lotniskoConfig.cmake
  ${PROJECT_BINARY_DIR}/lotniskoConfigVersion.cmake
  DESTINATION ${LOTNISKO_CMAKE_DIR})

# The licence travels with every copy, as the machine-readable copyright
# file Debian reads: the terms of LICENSE, each line indented by a space
# and a blank line written " .".
set(_lotnisko_plik_licencji ${PROJECT_SOURCE_DIR}/LICENSE)
set_property(DIRECTORY APPEND PROPERTY
  CMAKE_CONFIGURE_DEPENDS ${_lotnisko_plik_licencji})
file(READ ${_lotnisko_plik_licencji} LOTNISKO_LICENCJA)
string(FIND "${LOTNISKO_LICENCJA}" "Permission" _lotnisko_warunki)
string(SUBSTRING "${LOTNISKO_LICENCJA}" ${_lotnisko_warunki} -1
  LOTNISKO_LICENCJA)
string(STRIP "${LOTNISKO_LICENCJA}" LOTNISKO_LICENCJA)
string(REPLACE "\n\n" "\n.\n" LOTNISKO_LICENCJA "${LOTNISKO_LICENCJA}")
string(REPLACE "\n" "\n " LOTNISKO_LICENCJA " ${LOTNISKO_LICENCJA}")
configure_file(${PROJECT_SOURCE_DIR}/cmake/copyright.in
  ${PROJECT_BINARY_DIR}/copyright @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/copyright
  DESTINATION ${CMAKE_INSTALL_DOCDIR})

if(PROJECT_IS_TOP_LEVEL)
  include(${PROJECT_SOURCE_DIR}/cmake/pakiet.cmake)
endif()
