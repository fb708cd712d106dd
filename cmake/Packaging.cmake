# Where `cmake --install` puts Quenvale on Linux, and the .deb that `cpack -G DEB` makes of it.
# One application id, `quenvale`, names the executable, the desktop file, the AppStream
# component, the icons and the man page.

if(NOT UNIX OR APPLE)
  return()
endif()

include(GNUInstallDirs)
# Not CMAKE_INSTALL_DOCDIR: that is named after the project, Quenvale, and Debian wants the package.
set(QUENVALE_DOCDIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/quenvale)

set(QUENVALE_APP_ID quenvale)
set(QUENVALE_PACKAGE_CONTACT "The Quenvale developers <quenvale@example.org>"
    CACHE STRING "Maintainer of the .deb, name <address>")
# The README screenshots (docs/*.png) as published; AppStream wants them by URL.
set(QUENVALE_SCREENSHOT_BASE_URL "https://quenvale.example.org/docs"
    CACHE STRING "Web folder holding docs/snake-view.png and docs/human-view.png")

set(QUENVALE_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)
set(QUENVALE_PACKAGING_BINARY_DIR ${CMAKE_BINARY_DIR}/packaging)
configure_file(${QUENVALE_PACKAGING_DIR}/quenvale.metainfo.xml.in
               ${QUENVALE_PACKAGING_BINARY_DIR}/untranslated/${QUENVALE_APP_ID}.metainfo.xml @ONLY)

# The desktop entry and the metainfo in every language of po/LINGUAS, through gettext: msgfmt
# merges the translations of po/<language>.po into each. It finds the metainfo's translatable
# parts by the ITS rules that AppStream ships for gettext.
find_program(QUENVALE_MSGFMT msgfmt REQUIRED)
find_file(QUENVALE_METAINFO_ITS metainfo.its PATHS /usr/share/gettext/its REQUIRED)
get_filename_component(its_dir ${QUENVALE_METAINFO_ITS} DIRECTORY)
get_filename_component(gettext_data_dir ${its_dir} DIRECTORY)
set(QUENVALE_PO_DIR ${PROJECT_SOURCE_DIR}/po)
file(STRINGS ${QUENVALE_PO_DIR}/LINGUAS linguas REGEX "^[^#]")
set(po_files ${QUENVALE_PO_DIR}/LINGUAS)
foreach(language IN LISTS linguas)
  list(APPEND po_files ${QUENVALE_PO_DIR}/${language}.po)
endforeach()
set(QUENVALE_DESKTOP_FILE ${QUENVALE_PACKAGING_BINARY_DIR}/${QUENVALE_APP_ID}.desktop)
set(QUENVALE_METAINFO_FILE ${QUENVALE_PACKAGING_BINARY_DIR}/${QUENVALE_APP_ID}.metainfo.xml)
add_custom_command(OUTPUT ${QUENVALE_DESKTOP_FILE}
  COMMAND ${QUENVALE_MSGFMT} --desktop --template=${PROJECT_SOURCE_DIR}/resources/quenvale.desktop
          -d ${QUENVALE_PO_DIR} -o ${QUENVALE_DESKTOP_FILE}
  DEPENDS ${PROJECT_SOURCE_DIR}/resources/quenvale.desktop ${po_files}
  COMMENT "Translating the desktop entry"
  VERBATIM)
add_custom_command(OUTPUT ${QUENVALE_METAINFO_FILE}
  COMMAND ${CMAKE_COMMAND} -E env GETTEXTDATADIRS=${gettext_data_dir}
          ${QUENVALE_MSGFMT} --xml
          --template=${QUENVALE_PACKAGING_BINARY_DIR}/untranslated/${QUENVALE_APP_ID}.metainfo.xml
          -d ${QUENVALE_PO_DIR} -o ${QUENVALE_METAINFO_FILE}
  DEPENDS ${QUENVALE_PACKAGING_BINARY_DIR}/untranslated/${QUENVALE_APP_ID}.metainfo.xml
          ${QUENVALE_METAINFO_ITS} ${po_files}
  COMMENT "Translating the AppStream metainfo"
  VERBATIM)

# Debian wants the man page and the changelog compressed, reproducibly (-n: no name or time).
set(QUENVALE_MANPAGE ${QUENVALE_PACKAGING_DIR}/quenvale.1)
set(compressed)
foreach(source IN ITEMS ${QUENVALE_MANPAGE} ${QUENVALE_PACKAGING_DIR}/changelog)
  get_filename_component(name ${source} NAME)
  set(output ${QUENVALE_PACKAGING_BINARY_DIR}/${name}.gz)
  add_custom_command(OUTPUT ${output}
    COMMAND sh -c "gzip -9n -c \"$0\" > \"$1\"" ${source} ${output}
    DEPENDS ${source}
    COMMENT "Compressing ${name}"
    VERBATIM)
  list(APPEND compressed ${output})
endforeach()
add_custom_target(quenvale_packaging_files ALL
  DEPENDS ${compressed} ${QUENVALE_DESKTOP_FILE} ${QUENVALE_METAINFO_FILE})

# Full RELRO, as Debian's hardened packages are linked.
target_link_options(quenvale_app PRIVATE LINKER:-z,relro LINKER:-z,now)

install(TARGETS quenvale_app RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${QUENVALE_DESKTOP_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${QUENVALE_METAINFO_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/resources/appicon/quenvale.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size IN LISTS QUENVALE_APPICON_SIZES)
  install(FILES ${QUENVALE_APPICON_DIR}/quenvale-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME quenvale.png)
endforeach()
install(FILES ${QUENVALE_PACKAGING_BINARY_DIR}/quenvale.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${QUENVALE_PACKAGING_DIR}/copyright
              ${QUENVALE_PACKAGING_BINARY_DIR}/changelog.gz
        DESTINATION ${QUENVALE_DOCDIR})

# Everything the rules above install, for building just that (scripts/run.sh) before an install.
add_custom_target(quenvale_installable DEPENDS quenvale_app quenvale_appicon quenvale_packaging_files)

# The .deb: `cpack -G DEB` in the build folder.
set(CPACK_PACKAGE_NAME ${QUENVALE_APP_ID})
set(CPACK_PACKAGE_VENDOR "The Quenvale developers")
set(CPACK_PACKAGE_CONTACT ${QUENVALE_PACKAGE_CONTACT})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "camera viewer that shows only what moves")
set(CPACK_PACKAGE_DESCRIPTION
    "Quenvale shows a camera's picture the way a snake is said to see: only\n"
    "what moves is visible. Each camera frame is compared pixel by pixel with\n"
    "the one before it and the size of the change is shown as grey, so a still\n"
    "scene is black and a moving person is a bright outline that vanishes the\n"
    "moment they stop. A second view shows the plain camera picture.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGE_INSTALL_DIRECTORY ${QUENVALE_APP_ID})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# Folders the install creates get the usual 0755, whatever the umask of the build.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION video)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The camera's GStreamer elements are plugins that no linker sees: -base for appsink and
# videoconvert, -good for v4l2src (the webcam) and jpegdec (MJPEG).
set(CPACK_DEBIAN_PACKAGE_DEPENDS "gstreamer1.0-plugins-base, gstreamer1.0-plugins-good")
# A native Wayland window (without it Qt runs through XWayland), the PipeWire source, through
# which cameras that only libcamera can drive reach the program, and Qt's own translations for the
# texts Qt draws (the program's own are built into it). Not gstreamer1.0-libcamera: its device
# provider hides V4L2's, and libcamerasrc neither lists nor sets a webcam's frame rates (see the
# README).
# Fonts for the translations whose script fonts-dejavu-core (which fontconfig brings) lacks:
# Chinese, Japanese and Korean, and Hindi's Devanagari. Arabic, Persian, Hebrew and Greek are in
# DejaVu.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "qt6-wayland, gstreamer1.0-pipewire, qt6-translations-l10n, fonts-noto-cjk | fonts-wqy-microhei, fonts-noto-core | fonts-lohit-deva")
include(CPack)

if(QUENVALE_BUILD_TESTS)
  add_subdirectory(tests/packaging)
endif()
