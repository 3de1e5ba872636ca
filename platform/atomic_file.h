#pragma once
#include <sys/types.h>

#include <cstddef>
#include <string>

namespace platform {

// Whole-file reads and crash-safe replacement of a file.

enum class ReadStatus { Ok, Missing, Failed };

// Reads the whole file; Failed (with a reason) when it cannot be read or is larger than maxBytes.
ReadStatus readWholeFile(const std::string& path, std::size_t maxBytes, std::string& out, std::string* why);

// Writes bytes to "<path>.tmp", flushes it to disk and renames it over path. On failure the
// temporary file is removed and whatever was at path is untouched.
bool writeFileAtomically(const std::string& path, const std::string& bytes, std::string* why);

// A new file in one step: the bytes go to "<path>.tmp", flushed, which is then published as
// path without replacing anything. Fails when path exists; a failure leaves neither file.
bool publishNewFile(const std::string& path, const std::string& bytes, std::string* why);

// Writes "<path>.tmp" and flushes it; the caller renames it. Removes it again on failure.
bool writeTempFile(const std::string& tmpPath, const std::string& bytes, std::string* why);

// Makes a renamed entry durable.
void syncParentDirectory(const std::string& path);

// The system's write(2) under every write of this layer, replaceable so that tests can make
// the disk run full; nullptr puts the system's back.
using WriteCall = ssize_t (*)(int fd, const void* data, std::size_t size);
void setWriteCall(WriteCall call);

// Keeps a copy of an existing file under a new name without touching the original:
// a hard link where the file system allows it, a byte copy otherwise. Fails if `to` exists.
bool keepCopy(const std::string& from, const std::string& to, std::string* why);

}  // namespace platform
