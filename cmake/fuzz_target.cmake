# A libFuzzer target (clang only): the harness tests/fuzz/NAME.cpp with the reader's own
# sources compiled in instrumented, so the fuzzer needs nothing else of its library.
#   quillop_fuzz_target(NAME SOURCES file... [LIBS target...])
function(quillop_fuzz_target name)
  if(NOT QUILLOP_FUZZ)
    return()
  endif()
  cmake_parse_arguments(FUZZ "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${PROJECT_SOURCE_DIR}/tests/fuzz/${name}.cpp ${FUZZ_SOURCES})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${FUZZ_LIBS} quillop_warnings)
endfunction()
