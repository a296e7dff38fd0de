# Makes the manual page as the install step does, in SCRATCH_DIR, and checks it: gzipped
# without a name or time, formatted by groff without a single warning, and naming every Qt
# option the command line passes on (from ui/qt/command_line.cpp), so the two cannot drift.
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${SCRATCH_DIR})
file(MAKE_DIRECTORY ${SCRATCH_DIR})
execute_process(COMMAND ${CMAKE_COMMAND} -D SOURCE_DIR=${SOURCE_DIR} -D OUT_DIR=${SCRATCH_DIR}
                        -D ZORVANE_VERSION=0.0.0 -D ZORVANE_PACKAGE_VERSION=0.0.0
                        -D ZORVANE_DISTRIBUTION=unstable -D ZORVANE_MAINTAINER=nobody
                        -P ${SOURCE_DIR}/packaging/make_docs.cmake
                COMMAND_ERROR_IS_FATAL ANY)

# The gzip header: flags (no FNAME), then the four bytes of the time, all zero.
set(page_gz ${SCRATCH_DIR}/zorvane.1.gz)
file(READ ${page_gz} header HEX OFFSET 3 LIMIT 5)
if(NOT header STREQUAL "0000000000")
  message(FATAL_ERROR "${page_gz} carries a file name or a time in its gzip header: ${header}")
endif()

find_program(ZORVANE_GROFF groff)
if(NOT ZORVANE_GROFF)
  message(FATAL_ERROR "groff is not installed (apt-get install groff-base)")
endif()
execute_process(COMMAND gzip -dc ${page_gz} OUTPUT_FILE ${SCRATCH_DIR}/zorvane.1.out
                COMMAND_ERROR_IS_FATAL ANY)
# -ww turns on every warning; -z formats without output, so only the warnings are left.
execute_process(COMMAND ${ZORVANE_GROFF} -man -Tutf8 -ww -z ${SCRATCH_DIR}/zorvane.1.out
                ERROR_VARIABLE warnings COMMAND_ERROR_IS_FATAL ANY)
if(NOT warnings STREQUAL "")
  message(FATAL_ERROR "groff warns about the manual page:\n${warnings}")
endif()

file(READ ${SCRATCH_DIR}/zorvane.1.out page)
file(STRINGS ${SOURCE_DIR}/ui/qt/command_line.cpp option_lines REGEX "{\"[a-z]+\", Takes::")
if(NOT option_lines)
  message(FATAL_ERROR "No Qt options found in ui/qt/command_line.cpp: has its table changed?")
endif()
set(missing)
foreach(line IN LISTS option_lines)
  string(REGEX REPLACE ".*{\"([a-z]+)\".*" "\\1" name "${line}")
  # Written \-name in roff; the next character ends the name, so -style does not stand for
  # -stylesheet.
  if(NOT page MATCHES "\\\\-${name}[^a-z]")
    list(APPEND missing -${name})
  endif()
endforeach()
if(missing)
  message(FATAL_ERROR "The manual page does not describe these Qt options: ${missing}")
endif()
