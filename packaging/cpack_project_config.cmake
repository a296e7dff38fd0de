# Read by cpack before it packs: every time in the .deb (its files, its archives) comes from
# SOURCE_DATE_EPOCH, which defaults to the time of the last commit.
include(${CPACK_ZORVANE_SOURCE_DIR}/cmake/source_date_epoch.cmake)
zorvane_source_date_epoch(epoch ${CPACK_ZORVANE_SOURCE_DIR})
set(ENV{SOURCE_DATE_EPOCH} ${epoch})
