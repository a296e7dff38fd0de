# Fails unless the program imports only DLLs that every Windows system has:
#   cmake -DOBJDUMP=... -DPROGRAM=zorvane.exe -P check_imports.cmake
# A runtime linked in by mistake (libstdc++, libgcc, winpthreads) would stop it starting on a
# machine without MinGW.
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${OBJDUMP} -p ${PROGRAM} OUTPUT_VARIABLE dump RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "objdump could not read ${PROGRAM}")
endif()
string(REGEX MATCHALL "DLL Name: [^\r\n]+" imports "${dump}")
if(NOT imports)
  message(FATAL_ERROR "objdump lists no imported DLL for ${PROGRAM}")
endif()
set(system_dlls advapi32 comctl32 gdi32 kernel32 msvcrt ole32 oleaut32 shcore shell32 user32)
foreach(line IN LISTS imports)
  string(REGEX REPLACE "^DLL Name: *" "" dll "${line}")
  string(TOLOWER "${dll}" name)
  string(REGEX REPLACE "\\.dll$" "" name "${name}")
  if(NOT name IN_LIST system_dlls AND NOT name MATCHES "^api-ms-win-")
    message(FATAL_ERROR "${PROGRAM} imports ${dll}, which Windows does not ship")
  endif()
  message(STATUS "imports ${dll}")
endforeach()
