# Makes the changelog and the manual page from their templates in OUT_DIR, gzipped the way
# Debian wants them: the most compression, no file name or time in the gzip header, and the
# files' own time that of the commit, so two builds of one commit give the same bytes.
# Run at install time, when cpack has set SOURCE_DATE_EPOCH for the whole package.
cmake_minimum_required(VERSION 3.25)

include(${SOURCE_DIR}/cmake/source_date_epoch.cmake)
zorvane_source_date_epoch(epoch ${SOURCE_DIR})
# string(TIMESTAMP) reads the time from SOURCE_DATE_EPOCH.
set(ENV{SOURCE_DATE_EPOCH} ${epoch})

# Debian's changelog date (RFC 5322) in English whatever the locale, so the names come from
# these lists rather than from strftime.
set(weekdays Sun Mon Tue Wed Thu Fri Sat)
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
string(TIMESTAMP weekday "%w" UTC)
string(TIMESTAMP month "%m" UTC)
math(EXPR month "${month} - 1")
list(GET weekdays ${weekday} weekday)
list(GET months ${month} month)
string(TIMESTAMP ZORVANE_CHANGELOG_DATE "${weekday}, %d ${month} %Y %H:%M:%S +0000" UTC)
string(TIMESTAMP ZORVANE_MAN_DATE "%Y-%m-%d" UTC)

find_program(ZORVANE_GZIP gzip REQUIRED)
find_program(ZORVANE_TOUCH touch REQUIRED)
foreach(name changelog zorvane.1)
  configure_file(${SOURCE_DIR}/packaging/${name}.in ${OUT_DIR}/${name} @ONLY)
  execute_process(COMMAND ${ZORVANE_GZIP} -9 -n -c ${OUT_DIR}/${name}
                  OUTPUT_FILE ${OUT_DIR}/${name}.gz COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND ${ZORVANE_TOUCH} -d @${epoch} ${OUT_DIR}/${name}.gz
                  COMMAND_ERROR_IS_FATAL ANY)
endforeach()
