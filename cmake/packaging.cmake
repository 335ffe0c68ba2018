# The Debian package: `cpack -G DEB` in a build folder makes orb_<version>_<arch>.deb of what
# `cmake --install` puts under /usr. The shared libraries' packages are found by
# dpkg-shlibdeps (dpkg-dev) from the programs themselves, so Depends follows the build.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orb)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "ORB maintainers")
set(CPACK_PACKAGE_CONTACT "ORB maintainers <maintainers@users.noreply.c-seed-7f9b34f6.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "fundamentals of solar engineering: a teaching package for the terminal")
# The long description in lines of Debian's width, under the summary; CPack indents them in
# the control file.
string(JOIN "\n" CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "ORB is a teaching package for students and teachers of solar engineering."
  "For a site, a date, a daylight-saving rule and a surface it computes the"
  "sun's position hour by hour, sunrise, sunset and day length, and the"
  "radiation at the top of the atmosphere and at ground level on horizontal,"
  "vertical and tilted planes, in menus and forms on an 80 x 25 terminal,"
  "with ten graphs and a user's guide. Its reports and graphs can also be"
  "written from the command line as text, CSV, PNG and SVG.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# lp prints the guide's topics; less lists text files from the Dos item.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "cups-client | cups-bsd, less")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The build strips the programs (orb_strip_program) before orbhelp's guide is attached behind
# its image; a second strip here would drop the guide.
set(CPACK_STRIP_FILES OFF)
include(CPack)
