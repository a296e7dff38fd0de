# The time stamp release files carry, so that two builds of one commit give the same bytes:
# SOURCE_DATE_EPOCH when set, else the time of the last commit, else a fixed time.
include_guard(GLOBAL)

# The earliest time a zip entry can hold (1980-01-01 UTC), for sources outside git.
set(ZORVANE_FALLBACK_EPOCH 315532800)

# Sets `out` to the time in seconds since 1970, read from `source_dir`'s git history.
function(zorvane_source_date_epoch out source_dir)
  if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(${out} "$ENV{SOURCE_DATE_EPOCH}" PARENT_SCOPE)
    return()
  endif()
  find_program(ZORVANE_GIT git)
  set(epoch ${ZORVANE_FALLBACK_EPOCH})
  if(ZORVANE_GIT)
    execute_process(COMMAND ${ZORVANE_GIT} -C ${source_dir} log -1 --format=%ct
                    OUTPUT_VARIABLE commit_time OUTPUT_STRIP_TRAILING_WHITESPACE
                    RESULT_VARIABLE status ERROR_QUIET)
    if(status EQUAL 0 AND commit_time MATCHES "^[0-9]+$")
      set(epoch ${commit_time})
    endif()
  endif()
  set(${out} ${epoch} PARENT_SCOPE)
endfunction()
