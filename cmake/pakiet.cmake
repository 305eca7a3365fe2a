# `cpack -G DEB` in the build directory: one Debian package with both
# programs, their man pages (English and Polish), the core library, its headers, the CMake
# package, the Python module (when built), the licence and the changelog. The libraries the programs load
# are found by dpkg-shlibdeps.
set(CPACK_PACKAGE_NAME lotnisko)
set(CPACK_PACKAGE_VENDOR "lotnisko")
set(CPACK_PACKAGE_CONTACT "Zespol lotnisko <lotnisko@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "simulation of the traffic of one airport, a minute at a time")
set(CPACK_PACKAGE_DESCRIPTION
  "lotnisko runs one traced simulation of an airport: landings, take-offs,\n\
gates, stands and fuel. lotnisko-eksperyment runs many of them and\n\
summarises them with confidence intervals, sweeps, CSV, JSON and plots.\n\
The simulation core is a static C++20 library with a CMake package\n\
(find_package(lotnisko) gives lotnisko::rdzen).")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The Python module is in this package too: built for one Python's ABI, it
# needs that Python, and pandas to read the results.
if(LOTNISKO_PYTHON)
  math(EXPR _lotnisko_python_nastepny "${Python_VERSION_MINOR} + 1")
  set(_lotnisko_python "${Python_VERSION_MAJOR}.${Python_VERSION_MINOR}")
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "python3 (>= ${_lotnisko_python}), \
python3 (<< ${Python_VERSION_MAJOR}.${_lotnisko_python_nastepny}), \
python3-numpy, python3-pandas")
  string(APPEND CPACK_PACKAGE_DESCRIPTION "\n\
The Python module lotnisko runs the same engine from a notebook and gives\n\
the results as pandas DataFrames.")
  set(CPACK_DEBIAN_PACKAGE_SUGGESTS "python3-matplotlib")
endif()
# Plots are drawn by gnuplot; without it the rest works.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "gnuplot-nox | gnuplot")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)

# The package is built from its own sources, with no Debian revision: a
# native package, whose history Debian reads from doc/lotnisko/changelog.gz,
# in the format of debian/changelog. Its top entry names the version.
set(_lotnisko_changelog ${PROJECT_SOURCE_DIR}/cmake/changelog)
if(LOTNISKO_GZIP)
  set_property(DIRECTORY APPEND PROPERTY
    CMAKE_CONFIGURE_DEPENDS ${_lotnisko_changelog})
  execute_process(COMMAND ${LOTNISKO_GZIP} -9nc
    INPUT_FILE ${_lotnisko_changelog}
    OUTPUT_FILE ${PROJECT_BINARY_DIR}/changelog.gz)
  install(FILES ${PROJECT_BINARY_DIR}/changelog.gz
    DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()
include(CPack)
