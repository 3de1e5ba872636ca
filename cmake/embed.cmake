# quillop_embed(<out.cpp> <symbol> FILES <f>...)
# Generates a C++ source that defines
#   const quillop::EmbeddedFile <symbol>[]; const std::size_t <symbol>_count;
# holding every file's base name (without extension) and bytes. Rebuilt when a file changes.
function(quillop_embed out symbol)
  cmake_parse_arguments(E "" "" "FILES" ${ARGN})
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -DOUT=${out} -DSYMBOL=${symbol} "-DFILES=${E_FILES}"
            -P ${PROJECT_SOURCE_DIR}/cmake/embed_run.cmake
    DEPENDS ${E_FILES} ${PROJECT_SOURCE_DIR}/cmake/embed_run.cmake
    COMMENT "Embedding ${symbol}"
    VERBATIM)
endfunction()
