# orb_manual_block(<block file> [OUTLINE <outline.txt>])
#
# Packs a manual with orb_manual_packer into <block file> whenever one of its texts changes.
# OUTLINE defaults to data/manual/outline.txt; the topic texts are the .txt files beside it.
function(orb_manual_block block)
  cmake_parse_arguments(ARG "" "OUTLINE" "" ${ARGN})
  if(NOT ARG_OUTLINE)
    set(ARG_OUTLINE ${PROJECT_SOURCE_DIR}/data/manual/outline.txt)
  endif()
  get_filename_component(outline ${ARG_OUTLINE} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  get_filename_component(folder ${outline} DIRECTORY)
  file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.txt)
  add_custom_command(
    OUTPUT ${block}
    COMMAND orb_manual_packer ${outline} ${block}
    DEPENDS orb_manual_packer ${sources}
    COMMENT "Packing the manual into ${block}"
    VERBATIM)
endfunction()

# orb_attach_manual(<target> [OUTLINE <outline.txt>])
#
# Packs a manual (orb_manual_block) and appends the block to <target>'s executable each time it
# links, so the program and every copy of it carry their manual. A changed text packs the block
# again and relinks the target.
function(orb_attach_manual target)
  set(block ${CMAKE_CURRENT_BINARY_DIR}/${target}_manual.block)
  orb_manual_block(${block} ${ARGN})
  add_custom_target(${target}_manual DEPENDS ${block})
  add_dependencies(${target} ${target}_manual)
  # The block is appended after linking, so a new block needs a new link.
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${block})
  add_custom_command(
    TARGET ${target} POST_BUILD
    COMMAND orb_manual_packer --attach ${block} $<TARGET_FILE:${target}>
    COMMENT "Attaching the manual to ${target}"
    VERBATIM)
endfunction()
