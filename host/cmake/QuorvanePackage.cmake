# What a desktop needs to show the program (icons, desktop entry, metainfo), its install rules
# and the Debian package. Names come from QUORVANE_APP_ID, the version from the project().

# The icon's sizes, rendered at build time from the one source picture that the web export also
# makes its favicon from.
set(QUORVANE_ICON_SOURCE "${QUORVANE_REPO_ROOT}/web/assets/icon.png")
set(QUORVANE_ICON_SIZES 16 24 32 48 64 256)
find_program(QUORVANE_CONVERT convert)
set(icon_root "${CMAKE_CURRENT_BINARY_DIR}/icons/hicolor")
set(icons)
foreach(size IN LISTS QUORVANE_ICON_SIZES)
  set(icon "${icon_root}/${size}x${size}/apps/${QUORVANE_APP_ID}.png")
  # No text chunks with dates: the same source gives the same bytes.
  add_custom_command(
    OUTPUT "${icon}"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${icon_root}/${size}x${size}/apps"
    COMMAND "${QUORVANE_CONVERT}" "${QUORVANE_ICON_SOURCE}" -resize "${size}x${size}" -strip
            -define png:exclude-chunks=date,time "PNG32:${icon}"
    DEPENDS "${QUORVANE_ICON_SOURCE}"
    COMMENT "Rendering the ${size} px icon"
    VERBATIM)
  list(APPEND icons "${icon}")
  install(FILES "${icon}" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps")
endforeach()
if(QUORVANE_CONVERT)
  add_custom_target(quorvane_icons ALL DEPENDS ${icons})
else()
  message(WARNING "ImageMagick's convert is missing: the desktop icons are not rendered, and "
                  "installing or packaging fails (scripts/install-deps.sh installs it).")
endif()

# What the app is, in one sentence each: the package's summary and the desktop entry's comment
# (short, as menus show them), and the package's long description. The Windows version block's
# description is the product word, and stays there.
set(QUORVANE_SUMMARY "Learning platform client for car electronics and ECU diagnostics, with a shop")
set(QUORVANE_DESCRIPTION "The desktop client of the Quorvane learning platform for car electronics \
and ECU diagnostics: its courses, lessons, exams and certificates, and its shop, in one window.")

configure_file(packaging/desktop.in "${QUORVANE_APP_ID}.desktop" @ONLY)
configure_file(packaging/metainfo.xml.in "${QUORVANE_APP_ID}.metainfo.xml" @ONLY)

install(TARGETS quorvane RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
install(FILES "${CMAKE_CURRENT_BINARY_DIR}/${QUORVANE_APP_ID}.desktop"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${CMAKE_CURRENT_BINARY_DIR}/${QUORVANE_APP_ID}.metainfo.xml"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")

# The Debian package: quorvane_<version>_<arch>.deb under /usr. Its library dependencies are
# read from the binary; the GStreamer plug-ins that WebKitGTK loads are invisible there, so the
# ones the lessons need are named by hand: the H.264/AAC decoders, and the H.264 parser of the
# media-source path that HLS lessons take.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorvane)
set(CPACK_PACKAGE_VENDOR vantor)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${QUORVANE_SUMMARY}")
set(CPACK_PACKAGE_DESCRIPTION "${QUORVANE_DESCRIPTION}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER vantor)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "gstreamer1.0-libav, gstreamer1.0-plugins-bad")
set(CPACK_PACKAGE_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}/package")
include(CPack)
