# The version every build carries: the project version, the number of commits up to the
# build's commit and that commit, as in 1.0.1234+g1a2b3c4d5e. dpkg compares the commit
# count as a number, so the package of a later commit upgrades the package of an earlier
# one. Without git history the version is the project version alone.
#
# Included: tolvane_version(BASE OUT_VAR) sets OUT_VAR, and CMake configures again when
# the checkout's HEAD moves (a commit, a checkout), so the next build carries the new one.
# As a script (cmake -DSOURCE_DIR=... -DBASE_VERSION=... -P TolvaneVersion.cmake) it
# prints the version of that checkout.

function(tolvane_git_version source_dir base out_var)
  set(${out_var} "${base}" PARENT_SCOPE)
  find_program(TOLVANE_GIT git)
  if(NOT TOLVANE_GIT)
    return()
  endif()
  # A checkout of another user (root building a user's clone) is read all the same.
  set(git "${TOLVANE_GIT}" -c safe.directory=* -C "${source_dir}")
  execute_process(COMMAND ${git} rev-list --count HEAD RESULT_VARIABLE counted OUTPUT_VARIABLE count
                  OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  execute_process(COMMAND ${git} rev-parse --short=10 HEAD RESULT_VARIABLE named OUTPUT_VARIABLE commit
                  OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(counted EQUAL 0 AND named EQUAL 0)
    set(${out_var} "${base}.${count}+g${commit}" PARENT_SCOPE)
  endif()
endfunction()

function(tolvane_version base out_var)
  tolvane_git_version("${CMAKE_SOURCE_DIR}" "${base}" version)
  set(${out_var} "${version}" PARENT_SCOPE)
  if(TOLVANE_GIT)
    # logs/HEAD grows with every move of HEAD; HEAD itself where no log is kept.
    foreach(name logs/HEAD HEAD)
      execute_process(COMMAND "${TOLVANE_GIT}" -c safe.directory=* -C "${CMAKE_SOURCE_DIR}" rev-parse --git-path ${name}
                      OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
      if(path AND NOT IS_ABSOLUTE "${path}")
        set(path "${CMAKE_SOURCE_DIR}/${path}")
      endif()
      if(path AND EXISTS "${path}")
        set_property(DIRECTORY "${CMAKE_SOURCE_DIR}" APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${path}")
        break()
      endif()
    endforeach()
  endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE AND NOT CMAKE_PARENT_LIST_FILE)
  tolvane_git_version("${SOURCE_DIR}" "${BASE_VERSION}" version)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E echo "${version}")
endif()
