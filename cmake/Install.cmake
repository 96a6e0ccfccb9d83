# Installing Brenmoor like any Linux game. `cmake --install` (any prefix)
# puts into their usual places under the prefix:
#
#   bin/brenmoor                      the launcher (packaging/brenmoor.in)
#   bin/brenmoor-datakit, brenmoor-view
#   libexec/brenmoor/brenmoor         the game itself
#   share/brenmoor/data/              the default data set, made by the data
#                                     kit at build time
#   share/applications/, share/metainfo/, share/icons/hicolor/*/apps/,
#   share/man/man6/, share/man/man1/, share/doc/brenmoor/
#
# and `cpack -G DEB` in the build folder makes a Debian package of the same
# install, for the prefix /usr. The files the launcher, the desktop and the
# package need are in packaging/.
include(GNUInstallDirs)

# The AppStream id, which also names the desktop entry and the metainfo file.
set(BRENMOOR_APP_ID "org.brenmoor.brenmoor" CACHE STRING
    "AppStream component id of the game (names the desktop entry and the metainfo file)")
# The day the version in project() was released; change both together.
set(BRENMOOR_RELEASE_DATE "2027-01-02")

set(BRENMOOR_PACKAGING_DIR ${CMAKE_BINARY_DIR}/packaging)
set(BRENMOOR_GAME_INSTALL_DIR ${CMAKE_INSTALL_LIBEXECDIR}/brenmoor)
set(BRENMOOR_DATA_INSTALL_DIR ${CMAKE_INSTALL_DATADIR}/brenmoor/data)

# The installed game is the game built once more with BRENMOOR_INSTALLED: it
# writes stdout.txt and stderr.txt into its working directory, the player's
# game folder, and never beside its executable, which belongs to the
# installation. It links what the game links.
get_target_property(BRENMOOR_GAME_DIR brenmoor SOURCE_DIR)
get_target_property(sources brenmoor SOURCES)
set(BRENMOOR_GAME_SOURCES)
foreach(source IN LISTS sources)
    if(NOT IS_ABSOLUTE ${source})
        set(source ${BRENMOOR_GAME_DIR}/${source})
    endif()
    list(APPEND BRENMOOR_GAME_SOURCES ${source})
endforeach()
add_executable(brenmoor_installed ${BRENMOOR_GAME_SOURCES})
foreach(property LINK_LIBRARIES INCLUDE_DIRECTORIES COMPILE_DEFINITIONS)
    get_target_property(value brenmoor ${property})
    if(value)
        set_property(TARGET brenmoor_installed APPEND PROPERTY ${property} ${value})
    endif()
endforeach()
target_compile_definitions(brenmoor_installed PRIVATE BRENMOOR_INSTALLED)
set_target_properties(brenmoor_installed PROPERTIES
    OUTPUT_NAME brenmoor
    RUNTIME_OUTPUT_DIRECTORY ${BRENMOOR_PACKAGING_DIR}/libexec)
brenmoor_warnings(brenmoor_installed)
install(TARGETS brenmoor_installed RUNTIME DESTINATION ${BRENMOOR_GAME_INSTALL_DIR})

# The launcher finds the game and the data set from where it is installed
# itself, so that the installation can move (cmake --install --prefix,
# DESTDIR, the package's /usr).
file(RELATIVE_PATH BRENMOOR_LAUNCHER_TO_GAME ${CMAKE_INSTALL_FULL_BINDIR}
    ${CMAKE_INSTALL_FULL_LIBEXECDIR}/brenmoor/brenmoor)
file(RELATIVE_PATH BRENMOOR_LAUNCHER_TO_DATA ${CMAKE_INSTALL_FULL_BINDIR}
    ${CMAKE_INSTALL_FULL_DATADIR}/brenmoor/data)
configure_file(${CMAKE_SOURCE_DIR}/packaging/brenmoor.in ${BRENMOOR_PACKAGING_DIR}/bin/brenmoor
    @ONLY FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
    WORLD_READ WORLD_EXECUTE)
install(PROGRAMS ${BRENMOOR_PACKAGING_DIR}/bin/brenmoor DESTINATION ${CMAKE_INSTALL_BINDIR})

# Desktop entry, AppStream metainfo, manual pages, the README.
configure_file(${CMAKE_SOURCE_DIR}/packaging/brenmoor.desktop
    ${BRENMOOR_PACKAGING_DIR}/${BRENMOOR_APP_ID}.desktop COPYONLY)
configure_file(${CMAKE_SOURCE_DIR}/packaging/brenmoor.metainfo.xml.in
    ${BRENMOOR_PACKAGING_DIR}/${BRENMOOR_APP_ID}.metainfo.xml @ONLY)
install(FILES ${BRENMOOR_PACKAGING_DIR}/${BRENMOOR_APP_ID}.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${BRENMOOR_PACKAGING_DIR}/${BRENMOOR_APP_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/man/brenmoor.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/man/brenmoor-datakit.1
    ${CMAKE_SOURCE_DIR}/packaging/man/brenmoor-view.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/brenmoor)

# The tools, the default data set and the icon need the data kit.
if(TARGET brenmoor-datakit)
    install(TARGETS brenmoor-datakit RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    if(TARGET brenmoor-view)
        install(TARGETS brenmoor-view RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    endif()

    set(BRENMOOR_BUILT_DATA ${BRENMOOR_PACKAGING_DIR}/data)
    set(BRENMOOR_BUILT_ICONS ${BRENMOOR_PACKAGING_DIR}/icons)
    set(BRENMOOR_ICON_SIZES 16 32 48 64 128 256)
    add_custom_command(
        OUTPUT ${BRENMOOR_PACKAGING_DIR}/data.made
        COMMAND ${CMAKE_COMMAND} -E rm -rf ${BRENMOOR_BUILT_DATA}
        COMMAND brenmoor-datakit default ${BRENMOOR_BUILT_DATA} > ${BRENMOOR_PACKAGING_DIR}/data.log
        COMMAND ${CMAKE_COMMAND} -E touch ${BRENMOOR_PACKAGING_DIR}/data.made
        DEPENDS brenmoor-datakit
        COMMENT "Making the default data set to install")
    set(BRENMOOR_ICON_FILES)
    foreach(size IN LISTS BRENMOOR_ICON_SIZES)
        list(APPEND BRENMOOR_ICON_FILES ${BRENMOOR_BUILT_ICONS}/brenmoor-${size}.png)
    endforeach()
    add_custom_command(
        OUTPUT ${BRENMOOR_ICON_FILES}
        COMMAND brenmoor-datakit icon ${BRENMOOR_BUILT_ICONS} > ${BRENMOOR_PACKAGING_DIR}/icons.log
        DEPENDS brenmoor-datakit
        COMMENT "Drawing the game's icon")
    add_custom_target(brenmoor_install_files ALL
        DEPENDS ${BRENMOOR_PACKAGING_DIR}/data.made ${BRENMOOR_ICON_FILES})

    install(DIRECTORY ${BRENMOOR_BUILT_DATA}/ DESTINATION ${BRENMOOR_DATA_INSTALL_DIR})
    foreach(size IN LISTS BRENMOOR_ICON_SIZES)
        install(FILES ${BRENMOOR_BUILT_ICONS}/brenmoor-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME brenmoor.png)
    endforeach()
else()
    message(WARNING "The data kit is not built: the install will have no data set, no icon, "
                    "and neither the data kit nor the level viewer.")
endif()

# The tests of the launcher and of a whole installation.
if(TARGET brenmoor_tests)
    target_compile_definitions(brenmoor_tests PRIVATE
        BRENMOOR_BUILD_DIR="${CMAKE_BINARY_DIR}"
        BRENMOOR_LAUNCHER="${BRENMOOR_PACKAGING_DIR}/bin/brenmoor"
        BRENMOOR_INSTALL_BINDIR="${CMAKE_INSTALL_BINDIR}"
        BRENMOOR_INSTALL_GAMEDIR="${BRENMOOR_GAME_INSTALL_DIR}"
        BRENMOOR_INSTALL_DATADIR="${BRENMOOR_DATA_INSTALL_DIR}"
        BRENMOOR_INSTALL_SHAREDIR="${CMAKE_INSTALL_DATADIR}"
        BRENMOOR_INSTALL_MANDIR="${CMAKE_INSTALL_MANDIR}"
        BRENMOOR_APP_ID="${BRENMOOR_APP_ID}")
    add_dependencies(brenmoor_tests brenmoor_installed)
    if(TARGET brenmoor-view)
        target_compile_definitions(brenmoor_tests PRIVATE
            BRENMOOR_VIEWER="$<TARGET_FILE:brenmoor-view>")
        add_dependencies(brenmoor_tests brenmoor-view)
    endif()
    if(TARGET brenmoor_install_files)
        add_dependencies(brenmoor_tests brenmoor_install_files)
    endif()
endif()

include(${CMAKE_SOURCE_DIR}/packaging/Package.cmake)
