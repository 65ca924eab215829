# The Debian package: `cpack -G DEB` in the build folder makes
# tidewell_<version>-1_<arch>.deb, which `apt-get install ./tidewell_*.deb`
# installs on Debian 12 together with everything the program needs at run
# time.

set(CPACK_PACKAGE_NAME tidewell)
set(CPACK_PACKAGE_VENDOR "Marrowby Software")
set(CPACK_PACKAGE_CONTACT "Marrowby Software <tidewell@marrowby.example>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Talking web page wizard for blind and low-vision users")
set(CPACK_PACKAGE_DESCRIPTION
  "Tidewell leads a person who is blind or has low vision, and who knows
little or no HTML, through six spoken steps to a finished web page: keywords,
description, style sheet, title, body and finish. Every command is a captioned
button with a tool tip and most have a shortcut key; all writing happens in
one text box that the screen reader follows. A format toolbar wraps the
selected text in HTML tags, and Finish opens the page in the web browser.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://www.marrowby.example/marrowdl.html")
set(CPACK_STRIP_FILES ON)
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/COPYING)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION web)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)

# Named by hand rather than found by dpkg-shlibdeps: the program loads much
# of what it needs as plugins that no linker sees (the X11/Wayland platform
# plugins, the SVG icon engine, the GStreamer elements that decode and play
# the wave prompts) and starts the web browser through xdg-open.
set(TIDEWELL_DEB_DEPENDS
  "libc6 (>= 2.34)"
  "libstdc++6 (>= 12)"
  "libgcc-s1 (>= 3.0)"
  "libqt6core6 (>= 6.4)"
  "libqt6gui6 (>= 6.4)"
  "libqt6widgets6 (>= 6.4)"
  "libqt6multimedia6 (>= 6.4)"
  "libqt6printsupport6 (>= 6.4)"
  "libqt6svg6 (>= 6.4)"
  "libtidy5deb1 (>= 2:5.6)"
  "libqt6dbus6 (>= 6.4)"
  "qt6-qpa-plugins (>= 6.4)"
  "gstreamer1.0-plugins-base"
  "gstreamer1.0-plugins-good"
  "xdg-utils")
list(JOIN TIDEWELL_DEB_DEPENDS ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
# Most of its users bring their own screen reader; Orca is the one that
# reads this program on Debian.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "orca")

set(CPACK_GENERATOR DEB)
include(CPack)
