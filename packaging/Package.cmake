# The Debian package: `cpack -G DEB` in the build folder packs the same
# install as `cmake --install`, for the prefix /usr. It depends on the
# runtime libraries the programs load and the instrument patches the
# mixer's MIDI synthesiser reads; the names are Debian 12's.
set(BRENMOOR_DEB_DEPENDS
    "libsdl1.2debian, libsdl-mixer1.2, freepats, libpng16-16, libvorbis0a, libvorbisenc2"
    CACHE STRING "Depends: field of the Debian package")
set(BRENMOOR_PACKAGE_MAINTAINER "The Brenmoor developers <brenmoor@invalid>"
    CACHE STRING "Maintainer: field of the Debian package (name <address>)")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brenmoor)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Brenmoor developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Kestrath 3D, a first-person action game")
set(CPACK_PACKAGE_DESCRIPTION [=[
A single-player first-person action game on a grid of tiles, seen in a
ray-cast 3D view with textured walls, floors and ceilings, distance shading
and scaled sprites. Fight soldiers, dogs, mutants, creatures and bosses
with eight weapons through twenty-five levels.
.
The package holds the game with its own original data set (graphics,
levels, sounds, music and texts), the data kit that makes, takes apart and
puts together data sets, and a level viewer. Each player's settings and
saved games are kept in ~/.local/share/brenmoor.]=])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${BRENMOOR_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_DEPENDS ${BRENMOOR_DEB_DEPENDS})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
set(CPACK_SOURCE_GENERATOR "")
include(CPack)
