# `cpack -G DEB` in the build folder makes a Debian package of what
# `cmake --install` puts under /usr: stripped programs, dependencies found by
# dpkg-shlibdeps, the desktop entry, icons, file type, AppStream description,
# manual page, copyright and changelog.
set(CPACK_PACKAGE_NAME weftanza-studio)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Weftanza Studio contributors")
set(CPACK_PACKAGE_CONTACT "Weftanza Studio developers <developers@weftanza.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "designer for counted cross-stitch charts")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Weftanza Studio lays out counted cross-stitch designs on a grid of up to\n\
999 by 999 cells, with full and half stitches, backstitches, French knots and\n\
beads, in threads from real makers' catalogues. It turns photos into charts\n\
and prints multi-page charts with a key of the threads used.")
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded or started only when there: SANE for scanning, fc-cache after the
# symbol font is installed.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libsane1, fontconfig")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_GENERATOR DEB)
include(CPack)
