# A cross build (the browser's) cannot run the programs it compiles, so its build-time programs,
# the font converter and the manual packer, come from a build of the same sources for this
# machine in <build>/host-tools, brought up to date on every build. orb_host_tool(<name>) makes
# <name> a target that custom commands run as they run the tool of a native build. Its configure
# and build steps write their output to logs in <build>/orb_host_tools-prefix/src/
# orb_host_tools-stamp/, shown only when a step fails.
include(ExternalProject)
set(ORB_HOST_TOOLS_DIR ${CMAKE_BINARY_DIR}/host-tools)
ExternalProject_Add(orb_host_tools
  SOURCE_DIR ${PROJECT_SOURCE_DIR}
  BINARY_DIR ${ORB_HOST_TOOLS_DIR}
  CMAKE_ARGS -DORB_HOST_TOOLS_ONLY=ON -DCMAKE_BUILD_TYPE=Release
  BUILD_COMMAND ${CMAKE_COMMAND} --build ${ORB_HOST_TOOLS_DIR} --target psf_to_cp437
                orb_manual_packer
  INSTALL_COMMAND ""
  BUILD_ALWAYS ON
  LOG_CONFIGURE ON
  LOG_BUILD ON
  LOG_OUTPUT_ON_FAILURE ON
  BUILD_BYPRODUCTS ${ORB_HOST_TOOLS_DIR}/tools/psf_to_cp437
                   ${ORB_HOST_TOOLS_DIR}/tools/orb_manual_packer)

function(orb_host_tool name)
  add_executable(${name} IMPORTED GLOBAL)
  set_target_properties(${name} PROPERTIES IMPORTED_LOCATION ${ORB_HOST_TOOLS_DIR}/tools/${name})
  add_dependencies(${name} orb_host_tools)
endfunction()

orb_host_tool(psf_to_cp437)
orb_host_tool(orb_manual_packer)
