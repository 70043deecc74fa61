# Debian's hardening flags, as dpkg-buildflags gives them with every hardening feature on:
# a stack protector, fortified libc calls, format checks at compile time, relocations made
# read-only and bound at start (RELRO, BIND_NOW); with a position-independent program, which
# Debian's compiler makes by default and which is asked for here for every other. The service
# parses HTTP from every network adapter. Optimisation and debug information stay the build
# type's.
option(TOLVANE_HARDENING "Build with Debian's hardening flags (dpkg-buildflags)" ON)
if(NOT TOLVANE_HARDENING)
  return()
endif()

include(CheckPIESupported)
check_pie_supported(LANGUAGES CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

find_program(TOLVANE_DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT TOLVANE_DPKG_BUILDFLAGS)
  message(STATUS "dpkg-buildflags not found: building without Debian's hardening flags")
  return()
endif()

function(tolvane_dpkg_buildflags kind out)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                          "${TOLVANE_DPKG_BUILDFLAGS}" --get ${kind}
                  OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(flags UNIX_COMMAND "${flags}")
  list(FILTER flags EXCLUDE REGEX "^-(g|O|ffile-prefix-map=|fdebug-prefix-map=)")
  set(${out} "${flags}" PARENT_SCOPE)
endfunction()

tolvane_dpkg_buildflags(CPPFLAGS preprocessor_flags)
tolvane_dpkg_buildflags(CXXFLAGS compiler_flags)
tolvane_dpkg_buildflags(LDFLAGS linker_flags)
add_compile_options(${preprocessor_flags} ${compiler_flags})
add_link_options(${linker_flags})
message(STATUS "Hardening flags: ${preprocessor_flags} ${compiler_flags} ${linker_flags}")
