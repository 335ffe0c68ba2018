# orb_strip_program(<target>)
#
# Strips <target>'s executable after each link, as Debian ships programs, and keeps what it
# drops (the symbols, and the debugging information of a build with -g) beside it in
# <program>.debug, which the program names in its .gnu_debuglink section: gdb and the
# sanitizers' reports find it there. The .debug files stay in the build tree; the package
# holds the stripped programs alone. A program that carries data behind its image is stripped
# first (strip would drop the data): call this before orb_attach_manual.
function(orb_strip_program target)
  if(NOT CMAKE_OBJCOPY)
    message(FATAL_ERROR "objcopy (binutils) is needed to strip ${target}")
  endif()
  set(program $<TARGET_FILE:${target}>)
  add_custom_command(
    TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_OBJCOPY} --only-keep-debug ${program} ${program}.debug
    COMMAND ${CMAKE_OBJCOPY} --strip-all --remove-section=.comment
            --add-gnu-debuglink=${program}.debug ${program}
    COMMENT "Stripping ${target}, its symbols kept in ${target}.debug"
    VERBATIM)
endfunction()
