# The Python module (python/): built when Debian's Python and pybind11 are
# there, unless -DLOTNISKO_PYTHON=OFF. The interpreter is named, not taken
# from PATH: the first python3 there may be another one, without Debian's
# numpy and pandas, and the module is built for one interpreter's ABI.
set(LOTNISKO_PYTHON_INTERPRETER /usr/bin/python3 CACHE FILEPATH
  "The Python the module is built for and tested with")
set(LOTNISKO_PYTHON_DOMYSLNIE OFF)
if(LOTNISKO_NARZEDZIA AND EXISTS ${LOTNISKO_PYTHON_INTERPRETER})
  set(Python_EXECUTABLE ${LOTNISKO_PYTHON_INTERPRETER})
  find_package(Python 3.9 COMPONENTS Interpreter Development.Module)
  find_package(pybind11 2.6 CONFIG QUIET)
  # A sanitized module would need its runtime loaded before the
  # interpreter: the sanitizer build leaves the module out.
  if(Python_FOUND AND pybind11_FOUND AND NOT LOTNISKO_SANITIZE)
    set(LOTNISKO_PYTHON_DOMYSLNIE ON)
  endif()
endif()
option(LOTNISKO_PYTHON "Build the Python module lotnisko"
  ${LOTNISKO_PYTHON_DOMYSLNIE})
if(LOTNISKO_PYTHON)
  if(NOT Python_FOUND OR NOT pybind11_FOUND)
    message(FATAL_ERROR "LOTNISKO_PYTHON needs ${LOTNISKO_PYTHON_INTERPRETER}"
      " with its headers (python3-dev) and pybind11 (pybind11-dev)")
  endif()
  message(STATUS "Python module for ${Python_EXECUTABLE} ${Python_VERSION}")
  # The static libraries go into the module, a shared object.
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
endif()
