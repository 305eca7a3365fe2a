# LOTNISKO_COMMIT: the short git commit of the sources, or empty when they
# are not a git checkout (a release tarball) or git is missing.
set(LOTNISKO_COMMIT "")
find_package(Git QUIET)
if(GIT_FOUND AND EXISTS "${PROJECT_SOURCE_DIR}/.git")
  execute_process(
    COMMAND "${GIT_EXECUTABLE}" rev-parse --short HEAD
    WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
    OUTPUT_VARIABLE LOTNISKO_COMMIT
    OUTPUT_STRIP_TRAILING_WHITESPACE
    ERROR_QUIET
    RESULT_VARIABLE _lotnisko_git)
  if(NOT _lotnisko_git EQUAL 0)
    set(LOTNISKO_COMMIT "")
  endif()
  # A new commit configures the build again, so the commit never goes stale:
  # watch HEAD and the branch it names.
  execute_process(
    COMMAND "${GIT_EXECUTABLE}" symbolic-ref -q HEAD
    WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
    OUTPUT_VARIABLE _lotnisko_galaz
    OUTPUT_STRIP_TRAILING_WHITESPACE
    ERROR_QUIET)
  foreach(_lotnisko_ref HEAD ${_lotnisko_galaz})
    execute_process(
      COMMAND "${GIT_EXECUTABLE}" rev-parse --path-format=absolute
              --git-path ${_lotnisko_ref}
      WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
      OUTPUT_VARIABLE _lotnisko_sciezka
      OUTPUT_STRIP_TRAILING_WHITESPACE
      ERROR_QUIET)
    if(EXISTS "${_lotnisko_sciezka}")
      set_property(DIRECTORY APPEND PROPERTY
        CMAKE_CONFIGURE_DEPENDS "${_lotnisko_sciezka}")
    endif()
  endforeach()
endif()
