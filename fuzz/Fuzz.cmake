# Fuzz targets of the readers of outside input (built with clang and libFuzzer by scripts/fuzz, not
# by the default build): bundles, prefab and scene documents, pictures, the saved player, the local
# server's state file and the requests it reads. Included
# by the top-level CMakeLists.txt when VEXLO_FUZZ is on; every source is compiled with
# -fsanitize=fuzzer-no-link then (scripts/fuzz sets it), and the targets link libFuzzer's main.
set(VEXLO_FUZZ_TARGETS BundleReaderFuzz:engine PrefabReaderFuzz:engine ImageDecodeFuzz:engine
  PlayerFileFuzz:vexlo PlayerStateImportFuzz:devserver RequestQueryFuzz:devserver)
foreach(entry IN LISTS VEXLO_FUZZ_TARGETS)
  string(REPLACE ":" ";" parts "${entry}")
  list(GET parts 0 name)
  list(GET parts 1 layer)
  add_executable(${name} "${CMAKE_SOURCE_DIR}/fuzz/${name}.cpp")
  target_link_libraries(${name} PRIVATE ${layer})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
endforeach()
