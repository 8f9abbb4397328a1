# Run as a test: installs the build under `prefix` and checks that the installed game has what it looks for there:
# both programs, every folder of the data beside the build's programs, the desktop entry that starts the installed
# game, and the icons.
file(REMOVE_RECURSE ${prefix})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${build} --prefix ${prefix} OUTPUT_QUIET RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "cmake --install failed")
endif()

set(missing "")
foreach(file IN ITEMS bin/sekali-lagi bin/sekali-lagi-demo share/icons/hicolor/scalable/apps/sekali-lagi.svg
                      share/icons/hicolor/64x64/apps/sekali-lagi.png)
  if(NOT EXISTS ${prefix}/${file})
    list(APPEND missing ${file})
  endif()
endforeach()
file(GLOB data_folders RELATIVE ${build}/data ${build}/data/*)
foreach(folder IN LISTS data_folders)
  if(NOT IS_DIRECTORY ${prefix}/share/sekali-lagi/${folder})
    list(APPEND missing share/sekali-lagi/${folder})
  endif()
endforeach()
if(missing)
  message(FATAL_ERROR "Not installed: ${missing}")
endif()

file(STRINGS ${prefix}/share/applications/sekali-lagi.desktop exec REGEX "^Exec=")
if(NOT exec STREQUAL "Exec=\"${prefix}/bin/sekali-lagi\"")
  message(FATAL_ERROR "The desktop entry starts ${exec}, not the installed game")
endif()
