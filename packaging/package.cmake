# The Debian packages, their version the project's, their library
# dependencies read from the binaries by dpkg-shlibdeps: tavi, the text
# program (the component "text"), which runs on a server without SDL2, X11 or
# Cairo, and tavi-graphics (the component "graphics"), its window and sound
# process and its picture module, which tavi recommends. Each is
# <name>_<version>_<architecture>.deb.
set(TAVI_PACKAGE_MAINTAINER "tavi maintainers <maintainers@tavi.example.org>"
    CACHE STRING "Maintainer field of the Debian package: name <address>")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tavi)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${TAVI_PACKAGE_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL text graphics)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${TAVI_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

set(CPACK_DEBIAN_TEXT_PACKAGE_NAME tavi)
# Read at run time, not linked: the stroked font of the films' titles.
set(CPACK_DEBIAN_TEXT_PACKAGE_DEPENDS hershey-fonts-data)
set(CPACK_DEBIAN_TEXT_PACKAGE_RECOMMENDS "tavi-graphics (= ${PROJECT_VERSION})")

set(CPACK_DEBIAN_GRAPHICS_PACKAGE_NAME tavi-graphics)
set(CPACK_DEBIAN_GRAPHICS_PACKAGE_DEPENDS "tavi (= ${PROJECT_VERSION})")
# Read at run time: the face the growth pictures are written in.
set(CPACK_DEBIAN_GRAPHICS_PACKAGE_RECOMMENDS fonts-dejavu-core)

# Each: the synopsis, then the same description in English and in German.
foreach(component text graphics)
  string(TOUPPER ${component} upper)
  set(file ${CMAKE_CURRENT_LIST_DIR}/description-${component})
  file(READ ${file} CPACK_DEBIAN_${upper}_DESCRIPTION)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
endforeach()

include(CPack)
