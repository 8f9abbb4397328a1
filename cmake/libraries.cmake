find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
pkg_check_modules(running REQUIRED IMPORTED_TARGET sdl2 glesv2 pangocairo gdk-pixbuf-2.0 bullet openal libsodium)
pkg_check_modules(baking REQUIRED IMPORTED_TARGET librsvg-2.0 fluidsynth)
find_library(RECAST Recast REQUIRED)
find_library(DETOUR Detour REQUIRED)

# Whoever links the engine gets these libraries, but only the engine and the tools see their headers.
add_library(third_party INTERFACE)
target_link_libraries(third_party INTERFACE ${running_LINK_LIBRARIES} ${RECAST} ${DETOUR} fmt::fmt)
