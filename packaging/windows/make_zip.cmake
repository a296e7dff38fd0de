# Stages zorvane.exe, the readme and the licence notices with Windows line ends, zips them the
# same way on every build of a commit and writes SHA256SUMS beside the zip:
#   cmake -DPROGRAM=... -DSOURCE_DIR=... -DSTAGE=... -DFOLDER=... -DZIP=... -P make_zip.cmake
cmake_minimum_required(VERSION 3.25)
include(${SOURCE_DIR}/cmake/source_date_epoch.cmake)

# Notepad on older systems shows a file with bare line feeds as one long line.
function(copy_text from to)
  if(NOT EXISTS "${from}")
    message(FATAL_ERROR "missing licence or readme: ${from}")
  endif()
  file(READ "${from}" text)
  string(REPLACE "\r\n" "\n" text "${text}")
  string(REPLACE "\n" "\r\n" text "${text}")
  file(WRITE "${to}" "${text}")
endfunction()

set(root "${STAGE}/${FOLDER}")
file(REMOVE_RECURSE "${STAGE}")
file(MAKE_DIRECTORY "${root}/licenses")
file(COPY_FILE "${PROGRAM}" "${root}/zorvane.exe")
copy_text("${SOURCE_DIR}/packaging/windows/README.txt" "${root}/README.txt")
copy_text("${SOURCE_DIR}/LICENSE" "${root}/LICENSE.txt")
# What the static link puts into the program besides our own code.
copy_text(/usr/share/doc/mingw-w64-x86-64-dev/copyright "${root}/licenses/mingw-w64-and-winpthreads.txt")
copy_text(/usr/share/doc/gcc-mingw-w64-x86-64-posix-runtime/copyright "${root}/licenses/gcc-runtime.txt")
copy_text(/usr/share/doc/libhwy-dev/copyright "${root}/licenses/highway.txt")

# The zip keeps each file's mode, time and place in the list: all three are made the same on
# every build. Info-ZIP's -X leaves out the extra fields (owner, access and change times) that
# differ from one build folder to the next; its DOS times are local times, hence TZ=UTC.
find_program(ZIP_PROGRAM zip REQUIRED)
file(GLOB_RECURSE entries RELATIVE "${STAGE}" "${root}/*")
list(SORT entries)
foreach(entry IN LISTS entries)
  file(CHMOD "${STAGE}/${entry}" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
endforeach()
file(CHMOD "${root}/zorvane.exe" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
           GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
zorvane_source_date_epoch(epoch "${SOURCE_DIR}")

file(REMOVE "${ZIP}")
execute_process(COMMAND touch -d "@${epoch}" -- ${entries} WORKING_DIRECTORY "${STAGE}"
                COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_COMMAND} -E env TZ=UTC ${ZIP_PROGRAM} -X -D -q "${ZIP}" -- ${entries}
                WORKING_DIRECTORY "${STAGE}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "could not write ${ZIP}")
endif()

# The checksum file names the zip as it lies beside it, in sha256sum's format.
file(SHA256 "${ZIP}" hash)
get_filename_component(zip_name "${ZIP}" NAME)
get_filename_component(zip_folder "${ZIP}" DIRECTORY)
file(WRITE "${zip_folder}/SHA256SUMS" "${hash}  ${zip_name}\n")
