# Two builds of one commit in different folders give the same bytes: no folder names in the
# objects, and no link time in the Windows program (its PE checksum then follows the content).
# Only Release builds, the ones shipped, drop the folders: debuggers need them.
add_compile_options("$<$<CONFIG:Release>:-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.>"
                    # The build folder may lie inside the source folder; the later map wins there.
                    "$<$<CONFIG:Release>:-ffile-prefix-map=${PROJECT_BINARY_DIR}=build>")
if(MINGW)
  add_link_options(-Wl,--no-insert-timestamp)
endif()
