# Where `cmake --install` puts the package under its prefix. The folders are fixed, not
# GNUInstallDirs' variables: orbexe finds its delivered orb.dft at <its folder>/../share/orb,
# and the calculator starts orbgraph and orbhelp from beside itself, so bin/ and share/orb/
# must stay side by side. The build tree keeps the same layout.
install(TARGETS orbexe orbgraph orbhelp RUNTIME DESTINATION bin)
install(FILES ${PROJECT_SOURCE_DIR}/data/orb.dft DESTINATION share/orb)
# The manual's sources, as orbhelp carries them packed behind its image.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/manual DESTINATION share/orb)
# The README, and the licence as Debian's machine-readable copyright file (LICENSE's terms).
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/cmake/debian/copyright
        DESTINATION share/doc/orb)
