# SPDX-License-Identifier: MIT
# The release packages, made by CPack from the install rules in a release
# build (see the release-* presets):
#   Linux    cpack -G DEB   batch-suffix_<version>_amd64.deb
#   Windows  cpack -G ZIP   batch-suffix-<version>-win64.zip
# Both take their version from project().

if(WIN32)
  # The zip holds the program with its user guide, in Chinese as the tool
  # is, and its licence. The developer README stays out: it is about
  # building, and its pictures are not in the zip.
  install(TARGETS batch-suffix RUNTIME DESTINATION .)
  install(FILES ${PROJECT_SOURCE_DIR}/使用说明.txt ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION .)
  set(CPACK_GENERATOR ZIP)
else()
  set(CPACK_GENERATOR DEB)
endif()

set(CPACK_PACKAGE_NAME batch-suffix)
set(CPACK_PACKAGE_VENDOR "The batch-suffix authors")
set(CPACK_PACKAGE_CONTACT
    "batch-suffix maintainers <maintainers@users.noreply.c-seed-462c232c.example>")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGE_DESCRIPTION [[
A small window that gives every file dropped onto it a new suffix. Type the
suffix without its dot, select files and folders in the file manager and
drag them onto the window: each one is renamed in place, in its own folder.

No file is ever overwritten: where the new name is taken, dots are added
before the suffix until the name is free. When the drop is done, the window
says so and counts the paths that could not be renamed. The window and its
messages are in Chinese, whatever the desktop's language.

Files copied in the file manager can be pasted into the window with Ctrl+V
instead. In a Wayland session the window is native when qt6-wayland is
installed, as recommended; without it, it opens through XWayland.]])

# Debian: the package's own name (no underscore), the file name dpkg
# expects, and dependencies read from the program by dpkg-shlibdeps.
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window is Chinese on every desktop, and Qt brings no font that draws
# it: without one every caption is a row of empty boxes. The smallest font
# comes first, and the others let a system that already has one keep it.
# Qt's own Chinese texts (the box's 确定 button) are only recommended: the
# tool works without them, in English there. So is Qt's Wayland plugin: with
# it a Wayland session gets a native window, without it Qt falls back to
# XWayland.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-wqy-microhei | fonts-wqy-zenhei | fonts-arphic-uming | fonts-noto-cjk")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, qt6-wayland")

include(CPack)
