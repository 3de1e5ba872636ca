#pragma once
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>

#include "platform/atomic_file.h"

namespace test_support {

// While one lives, the file layer's writes find a disk with `room` bytes left: a write puts
// down what still fits and the next one fails with ENOSPC, as a full file system answers.
class FullDisk {
public:
    explicit FullDisk(std::size_t room) {
        left() = room;
        platform::setWriteCall(&FullDisk::write);
    }
    ~FullDisk() { platform::setWriteCall(nullptr); }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    static std::size_t& left() {
        static std::size_t bytes = 0;
        return bytes;
    }
    static ssize_t write(int fd, const void* data, std::size_t size) {
        if (size > 0 && left() == 0) {
            errno = ENOSPC;
            return -1;
        }
        const ssize_t n = ::write(fd, data, std::min(size, left()));
        if (n > 0) left() -= static_cast<std::size_t>(n);
        return n;
    }
};

}  // namespace test_support
