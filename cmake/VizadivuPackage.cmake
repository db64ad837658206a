# The Debian package: `cpack -G DEB` in the build folder makes vizadivu_VERSION_ARCH.deb.
set(CPACK_PACKAGE_NAME vizadivu)
set(CPACK_PACKAGE_VENDOR "VO電卓DX developers")
set(CPACK_PACKAGE_CONTACT "VO電卓DX developers <vizadivu@users.noreply.github.com>")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${CPACK_PACKAGE_CONTACT})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Japanese desk calculator with formula, date, adding-machine and timer tools")
# Debian wants the lines of the long description within 80 characters.
set(CPACK_PACKAGE_DESCRIPTION
    "A desk calculator of the Japanese office kind: a 12-digit display, memory,\n\
grand total, decimal places and rounding. Beside it a formula calculator, a\n\
date calculator with Japanese eras, an adding machine with a printable tape\n\
and a timer suite with notice alarms, a countdown and a stopwatch.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://vizadivu.github.io/)
# Libraries come from the binary; the rest is loaded or shown at run time: the Japanese
# font, the GStreamer plugins that play the alarm sounds, Qt's own Japanese texts and Qt's
# Wayland platform plugin (the X11 one comes with Qt's GUI library).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-noto-cjk, gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, qt6-translations-l10n, qt6-wayland")
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION share/doc/vizadivu RENAME copyright)

# The manual page and the package's changelog, compressed as Debian keeps them (gzip without
# a time stamp, so that the same sources give the same package).
function(vizadivu_gzipped source output)
    add_custom_command(
        OUTPUT ${output}
        COMMAND sh -c "gzip -9nc \"$1\" >\"$2\"" gzip ${source} ${output}
        DEPENDS ${source}
        VERBATIM)
endfunction()
set(package_docs ${CMAKE_BINARY_DIR}/package)
configure_file(${PROJECT_SOURCE_DIR}/assets/manual/vizadivu.1 ${package_docs}/vizadivu.1 @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/cmake/changelog.in ${package_docs}/changelog @ONLY)
vizadivu_gzipped(${package_docs}/vizadivu.1 ${package_docs}/vizadivu.1.gz)
vizadivu_gzipped(${package_docs}/changelog ${package_docs}/changelog.gz)
add_custom_target(vizadivu_package_docs ALL
                  DEPENDS ${package_docs}/vizadivu.1.gz ${package_docs}/changelog.gz)
install(FILES ${package_docs}/vizadivu.1.gz DESTINATION share/man/man1)
install(FILES ${package_docs}/changelog.gz DESTINATION share/doc/vizadivu)
include(CPack)

# `cmake --build build --target uninstall` takes away what `cmake --install build` put in place.
get_filename_component(asset_folder ${VIZADIVU_ASSET_INSTALL_DIR} NAME)
add_custom_target(uninstall
    COMMAND ${CMAKE_COMMAND} -DASSET_FOLDER=${asset_folder}
            -P ${PROJECT_SOURCE_DIR}/cmake/VizadivuUninstall.cmake
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    VERBATIM)
