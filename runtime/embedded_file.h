#pragma once
#include <cstddef>

namespace quillop {

// A file compiled into the binary (see cmake/embed.cmake).
struct EmbeddedFile {
    const char* name;    // base name without extension, e.g. "group0level0"
    const char* path;    // source path at build time, for error messages
    const char* data;    // bytes, followed by a terminating NUL
    std::size_t size;    // byte count without the NUL
};

}  // namespace quillop
