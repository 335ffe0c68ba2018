# Each library sees only its own headers and those of the libraries it links: its include root
# is a folder of the build tree that holds nothing but a link named after its source folder,
# so "model/sun_day.h" is found by whoever links orb_model and by no one else.
#
# orb_header_root(<target> <folder> [EXCEPT <subfolders...>])
#   <folder> is relative to the repository root ("model", "platform/terminal"), or a single
#   header ("runtime/rounding.h") for a library that offers only that one. With EXCEPT the
#   link is a real folder of links to the headers and subfolders of <folder>, less those named:
#   platform/ keeps its front ends apart that way. An INTERFACE target gets the root as its
#   interface only.
function(orb_header_root target folder)
  cmake_parse_arguments(ARG "" "" "EXCEPT" ${ARGN})
  set(root ${CMAKE_BINARY_DIR}/include/${target})
  set(source ${PROJECT_SOURCE_DIR}/${folder})
  set(link ${root}/${folder})
  get_filename_component(parent ${link} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  if(ARG_EXCEPT)
    file(MAKE_DIRECTORY ${link})
    file(GLOB entries CONFIGURE_DEPENDS RELATIVE ${source} ${source}/*)
    foreach(entry ${entries})
      if(entry IN_LIST ARG_EXCEPT)
        # A link that an earlier configure made, before the folder became a library of its own.
        file(REMOVE ${link}/${entry})
        continue()
      endif()
      if(IS_DIRECTORY ${source}/${entry} OR entry MATCHES "\\.h$")
        file(CREATE_LINK ${source}/${entry} ${link}/${entry} SYMBOLIC)
      endif()
    endforeach()
  else()
    file(CREATE_LINK ${source} ${link} SYMBOLIC)
  endif()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()
