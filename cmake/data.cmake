# The data folder beside the programs: pictures and sounds baked one by one, and links to the files that are read as
# they stand, so that a changed model or line needs no build.
set(data ${PROJECT_BINARY_DIR}/data)
file(RELATIVE_PATH installed_data ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/sekali-lagi)
set_property(SOURCE engine/data/files.cpp PROPERTY COMPILE_DEFINITIONS "INSTALLED_DATA=\"${installed_data}\"")

# What a desktop needs to list the game in its menu: its entry and its icon, as drawn and as baked.
install(CODE "set(desktop_entry ${PROJECT_SOURCE_DIR}/app/sekali-lagi.desktop)
              set(programs_folder ${CMAKE_INSTALL_BINDIR})
              set(entries_folder ${CMAKE_INSTALL_DATADIR}/applications)")
install(SCRIPT cmake/install_desktop_entry.cmake)
install(FILES assets/pictures/icon.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME sekali-lagi.svg)
install(FILES ${data}/pictures/icon.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/64x64/apps
        RENAME sekali-lagi.png)

if(BAKED_DATA)
  file(CREATE_LINK ${BAKED_DATA} ${data} SYMBOLIC)
  add_custom_target(data)
  return()
endif()

file(MAKE_DIRECTORY ${data}/pictures)
foreach(folder IN ITEMS assets/animations assets/materials assets/models assets/shaders dialog/text)
  cmake_path(GET folder FILENAME name)
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${data}/${name} SYMBOLIC)
  install(DIRECTORY ${folder} DESTINATION ${CMAKE_INSTALL_DATADIR}/sekali-lagi)
endforeach()

# Bakes assets/<folder>/**.<from> to data/<folder>/**.<to>. Files whose name begins with "_" are only included by
# others in their folder, which are baked again when they change.
function(bake_folder folder from to)
  set(sources_folder ${PROJECT_SOURCE_DIR}/assets/${folder})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${sources_folder} ${sources_folder}/*.${from})
  file(GLOB_RECURSE shared CONFIGURE_DEPENDS ${sources_folder}/_*.${from})
  list(FILTER sources EXCLUDE REGEX "(^|/)_")
  foreach(source IN LISTS sources)
    cmake_path(REPLACE_EXTENSION source ${to} OUTPUT_VARIABLE result)
    cmake_path(GET source PARENT_PATH subfolder)
    set(included ${shared})
    list(FILTER included INCLUDE REGEX "/assets/${folder}/(${subfolder}/)?_[^/]*$")
    # The tool is named by its path, so that a change to the engine does not bake everything again.
    add_custom_command(
      OUTPUT ${data}/${folder}/${result}
      COMMAND ${PROJECT_BINARY_DIR}/bake ${sources_folder}/${source} ${data}/${folder}/${result}
      DEPENDS ${sources_folder}/${source} ${included} ${ARGN}
      COMMENT "Baking ${folder}/${result}")
    list(APPEND baked ${data}/${folder}/${result})
  endforeach()
  set(baked ${baked} PARENT_SCOPE)
  install(DIRECTORY ${data}/${folder} DESTINATION ${CMAKE_INSTALL_DATADIR}/sekali-lagi)
endfunction()

file(GLOB sound_code CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/bake/sound/*)
bake_folder(pictures svg png ${PROJECT_SOURCE_DIR}/tools/bake/picture.cpp)
bake_folder(sounds sound wav ${sound_code})
add_custom_target(data ALL DEPENDS ${baked})
add_dependencies(data bake)
