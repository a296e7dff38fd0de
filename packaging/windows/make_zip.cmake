# Stages zorvane.exe, the readme and the licence notices with Windows line ends and zips them:
#   cmake -DPROGRAM=... -DSOURCE_DIR=... -DSTAGE=... -DFOLDER=... -DZIP=... -P make_zip.cmake
cmake_minimum_required(VERSION 3.25)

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

file(REMOVE "${ZIP}")
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf "${ZIP}" --format=zip "${FOLDER}"
                WORKING_DIRECTORY "${STAGE}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "could not write ${ZIP}")
endif()
