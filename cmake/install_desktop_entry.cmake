# Run by `cmake --install`: writes the desktop entry with the game's full path under the prefix given then, so that
# the entry starts the game from a prefix that is not on the PATH.
file(READ ${desktop_entry} entry)
string(REPLACE "Exec=sekali-lagi" "Exec=\"${CMAKE_INSTALL_PREFIX}/${programs_folder}/sekali-lagi\"" entry "${entry}")
set(installed "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${entries_folder}/sekali-lagi.desktop")
message(STATUS "Installing: ${installed}")
file(WRITE ${installed} "${entry}")
