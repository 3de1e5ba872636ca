#pragma once
#include <cstddef>

#include "runtime/embedded_file.h"

// Every levels/*.txt, compiled in (levels/CMakeLists.txt).
extern const quillop::EmbeddedFile quillop_level_files[];
extern const std::size_t quillop_level_files_count;
