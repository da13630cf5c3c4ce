# The Debian package: tavi_<version>_<architecture>.deb, its version the
# project's, its library dependencies read from the binaries by dpkg-shlibdeps.
set(TAVI_PACKAGE_MAINTAINER "tavi maintainers <maintainers@tavi.example.org>"
    CACHE STRING "Maintainer field of the Debian package: name <address>")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tavi)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${TAVI_PACKAGE_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${TAVI_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Read at run time, not linked: the stroked font of the films' titles, and the
# face the growth pictures are written in.
set(CPACK_DEBIAN_PACKAGE_DEPENDS hershey-fonts-data)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS fonts-dejavu-core)
# The synopsis, then the same description in English and in German.
file(READ ${CMAKE_CURRENT_LIST_DIR}/description CPACK_DEBIAN_PACKAGE_DESCRIPTION)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/description)

include(CPack)
