# Where `cmake --install` puts the package under its prefix. The folders are fixed, not
# GNUInstallDirs' variables: orbexe finds its delivered orb.dft at <its folder>/../share/orb,
# and the calculator starts orbgraph and orbhelp from beside itself, so bin/ and share/orb/
# must stay side by side. The build tree keeps the same layout.
install(TARGETS orbexe orbgraph orbhelp zod vesper RUNTIME DESTINATION bin)
install(FILES ${PROJECT_SOURCE_DIR}/data/orb.dft DESTINATION share/orb)
# The manual's sources, as orbhelp carries them packed behind its image.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/manual DESTINATION share/orb)
# The README, and the licence as Debian's machine-readable copyright file (LICENSE's terms).
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/cmake/debian/copyright
        DESTINATION share/doc/orb)
# The package's changelog, compressed as Debian keeps it (-n: the same bytes on every build);
# changelog.gz, the name of a package that is its own upstream.
find_program(ORB_GZIP gzip REQUIRED)
set(orb_changelog ${CMAKE_BINARY_DIR}/share/doc/orb/changelog.gz)
add_custom_command(
  OUTPUT ${orb_changelog}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/share/doc/orb
  COMMAND ${ORB_GZIP} -9nc ${PROJECT_SOURCE_DIR}/cmake/debian/changelog > ${orb_changelog}
  DEPENDS ${PROJECT_SOURCE_DIR}/cmake/debian/changelog
  COMMENT "Compressing the package's changelog")
add_custom_target(orb_changelog ALL DEPENDS ${orb_changelog})
install(FILES ${orb_changelog} DESTINATION share/doc/orb)
# Bash completion, under each program's name: bash-completion loads the file named after the
# program on the first Tab that follows it.
foreach(program orbexe orbgraph orbhelp zod vesper)
  install(FILES ${PROJECT_SOURCE_DIR}/completion/orb.bash
          DESTINATION share/bash-completion/completions RENAME ${program})
endforeach()
