# Fails unless the program carries its icon, its version and a manifest asking for the version 6
# common controls and per-monitor DPI awareness:
#   cmake -DWRESTOOL=... -DPROGRAM=zorvane.exe -P check_resources.cmake
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${WRESTOOL} -l ${PROGRAM} OUTPUT_VARIABLE listing RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "wrestool could not read ${PROGRAM}")
endif()
foreach(kind "type=group_icon" "type=version" "--type=24 --name=1")
  string(FIND "${listing}" "${kind}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${PROGRAM} has no ${kind} resource:\n${listing}")
  endif()
endforeach()
execute_process(COMMAND ${WRESTOOL} -x --raw --type=24 --name=1 ${PROGRAM}
                OUTPUT_VARIABLE manifest)
foreach(wish "Microsoft.Windows.Common-Controls" "PerMonitorV2")
  string(FIND "${manifest}" "${wish}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the manifest in ${PROGRAM} lacks ${wish}")
  endif()
endforeach()
