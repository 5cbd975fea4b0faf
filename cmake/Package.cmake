# The Debian package of the installed tree: `cpack -G DEB` in the build folder (scripts/package).
# Its dependencies are those of the linked libraries, found by dpkg-shlibdeps, and what the programs
# load at run time without linking it.

# Debian asks for "Name <address>" here; the project has no address of its own yet.
set(KV_PACKAGE_MAINTAINER "Kelvora developers" CACHE STRING "The Maintainer field of the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kelvora)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Kelvora developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Engineering geology workbench")
set(CPACK_PACKAGE_DESCRIPTION
    "Borehole logs are entered in tables and kept in one project file; from them\n\
Kelvora draws cross-sections, road profiles and log columns as CAD drawings for\n\
a survey report.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${KV_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time and linked by nothing: the OpenGL driver of the canvases, Liberation Serif (the
# metrics of "Times New Roman" in drawings, read from its file), Qt's Russian texts, and DejaVu Sans,
# the face of the windows: with Liberation alone, Debian's font settings give them a monospace one.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libgl1-mesa-dri, fonts-liberation, fonts-dejavu-core, qttranslations5-l10n")

include(CPack)
