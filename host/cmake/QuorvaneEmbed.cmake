# Packs an exported web folder into generated sources and builds a host executable around it.
# The packer runs at build time, so a changed file in the folder repacks on the next build.
# The table is compiled once, as <target>_table, so tests can read the same table the program holds.
function(quorvane_add_host target web_dir)
  if(NOT IS_DIRECTORY "${web_dir}")
    message(FATAL_ERROR "The web folder to embed does not exist: ${web_dir}\n"
                        "Export the web application first (./build.sh does) or pass "
                        "-DQUORVANE_WEB_DIST=<folder>.")
  endif()
  set(out "${CMAKE_CURRENT_BINARY_DIR}/${target}_files")
  file(GLOB_RECURSE inputs CONFIGURE_DEPENDS LIST_DIRECTORIES false "${web_dir}/*")
  # A removed file changes no input's time: the list, rewritten only when it changes, repacks then.
  list(JOIN inputs "\n" listing)
  file(CONFIGURE OUTPUT "${out}/inputs.txt" CONTENT "${listing}\n")
  add_custom_command(
    OUTPUT "${out}/file_table_data.cc"
    COMMAND pack_web_dist "${web_dir}" "${out}/file_table_data.cc"
    DEPENDS pack_web_dist ${inputs} "${out}/inputs.txt"
    COMMENT "Packing ${web_dir} into ${target}"
    VERBATIM)
  add_library(${target}_table OBJECT "${out}/file_table_data.cc")
  target_link_libraries(${target}_table PRIVATE quorvane_core)
  add_executable(${target} src/main.cc)
  target_link_libraries(${target} PRIVATE ${target}_table quorvane_platform)
endfunction()
