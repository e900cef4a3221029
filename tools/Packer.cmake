# tools/: the bundle packer, and what it makes of gamedata/ in the build folder: the bundles the
# local game server serves (bundles/<platform>/) and the built-in resources beside the executables
# (Resources/). Included by the top-level CMakeLists.txt.
add_library(bundlepacker STATIC
  "${CMAKE_SOURCE_DIR}/tools/packer/BundlePacker.cpp" "${CMAKE_SOURCE_DIR}/tools/packer/BundlePacker.h")
target_include_directories(bundlepacker PUBLIC "${CMAKE_SOURCE_DIR}")
target_link_libraries(bundlepacker PRIVATE nlohmann_json::nlohmann_json PkgConfig::LIBZIP PkgConfig::XXHASH)

add_executable(vexlo-pack "${CMAKE_SOURCE_DIR}/tools/main.cpp")
target_link_libraries(vexlo-pack PRIVATE bundlepacker)

file(GLOB_RECURSE VEXLO_GAMEDATA_FILES CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/gamedata/*")
set(VEXLO_GAMEDATA_STAMP "${CMAKE_BINARY_DIR}/gamedata.stamp")
add_custom_command(
  OUTPUT "${VEXLO_GAMEDATA_STAMP}"
  COMMAND vexlo-pack "${CMAKE_SOURCE_DIR}/gamedata" "${CMAKE_BINARY_DIR}" --stamp "${VEXLO_GAMEDATA_STAMP}"
  DEPENDS vexlo-pack ${VEXLO_GAMEDATA_FILES}
  COMMENT "Packing gamedata/ into bundles and built-in resources"
  VERBATIM)
add_custom_target(gamedata ALL DEPENDS "${VEXLO_GAMEDATA_STAMP}")
