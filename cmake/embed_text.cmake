# Turns a UTF-8 text file of product data into a C++ source that defines
#   std::string_view <Name>()
# in namespace orb::data (<name> in PascalCase, as functions are named), so the programs carry
# their texts without reading files at run time.
function(orb_embed_text target name file)
  set(src ${CMAKE_CURRENT_SOURCE_DIR}/${file})
  set(out ${CMAKE_CURRENT_BINARY_DIR}/embedded_${name}.cpp)
  string(REPLACE "_" ";" words ${name})
  set(function "")
  foreach(word ${words})
    string(SUBSTRING ${word} 0 1 first)
    string(TOUPPER ${first} first)
    string(SUBSTRING ${word} 1 -1 rest)
    string(APPEND function ${first}${rest})
  endforeach()
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -DIN=${src} -DOUT=${out} -DNAME=${function}
            -P ${PROJECT_SOURCE_DIR}/cmake/embed_text_run.cmake
    DEPENDS ${src} ${PROJECT_SOURCE_DIR}/cmake/embed_text_run.cmake
    VERBATIM)
  target_sources(${target} PRIVATE ${out})
endfunction()
