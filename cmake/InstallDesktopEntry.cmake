# Installs the menu entry with the full path of the program. The PATH of a desktop session need not hold the bin
# folder of the prefix: Debian puts ~/.local/bin on it only at a login after that folder exists.
file(READ "${SANDLARK_DESKTOP_ENTRY}" entry)
string(REPLACE "Exec=sandlark" "Exec=\"${CMAKE_INSTALL_PREFIX}/bin/sandlark\"" entry "${entry}")
set(target "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/share/applications/sandlark.desktop")
message(STATUS "Installing: ${target}")
file(WRITE "${target}" "${entry}")
