# Installs the build into STAGE_DIR and checks that every installed file is present and that
# AppStream accepts the tree as a whole (metainfo, desktop entry and icon found together).
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${STAGE_DIR})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${STAGE_DIR}/usr
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "Installing into ${STAGE_DIR} failed: ${result}")
endif()

set(expected
    bin/zorvane
    share/applications/${APP_ID}.desktop
    share/metainfo/${APP_ID}.metainfo.xml
    share/icons/hicolor/scalable/apps/${APP_ID}.svg
    share/doc/zorvane/copyright
    share/doc/zorvane/changelog.gz
    share/man/man1/zorvane.1.gz)
foreach(size IN LISTS ICON_SIZES)
  list(APPEND expected share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()
foreach(path IN LISTS expected)
  if(NOT EXISTS ${STAGE_DIR}/usr/${path})
    message(FATAL_ERROR "Not installed: usr/${path}")
  endif()
endforeach()

execute_process(COMMAND appstreamcli validate-tree --no-net --strict ${STAGE_DIR} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "appstreamcli validate-tree rejected ${STAGE_DIR}: ${result}")
endif()
