# The Debian package: `cpack -G DEB` in the build folder makes vizadivu_VERSION_ARCH.deb.
set(CPACK_PACKAGE_NAME vizadivu)
set(CPACK_PACKAGE_VENDOR "VO電卓DX developers")
set(CPACK_PACKAGE_CONTACT "VO電卓DX developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Japanese desk calculator with formula, date, adding-machine and timer tools")
set(CPACK_PACKAGE_DESCRIPTION
    "A desk calculator of the Japanese office kind (12-digit display, memory, grand total,\n\
decimal places and rounding) with a formula calculator, a date calculator, an adding\n\
machine and a timer suite.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://vizadivu.github.io/)
# Libraries come from the binary; the rest is loaded or shown at run time: the Japanese
# font, the GStreamer plugins that play the alarm sounds, Qt's own Japanese texts.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-noto-cjk, gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, qt6-translations-l10n")
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION share/doc/vizadivu RENAME copyright)
include(CPack)

# `cmake --build build --target uninstall` takes away what `cmake --install build` put in place.
get_filename_component(asset_folder ${VIZADIVU_ASSET_INSTALL_DIR} NAME)
add_custom_target(uninstall
    COMMAND ${CMAKE_COMMAND} -DASSET_FOLDER=${asset_folder}
            -P ${PROJECT_SOURCE_DIR}/cmake/VizadivuUninstall.cmake
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    VERBATIM)
