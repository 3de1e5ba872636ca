// Feeds arbitrary bytes to the save-file decoder: it must reject or accept, never crash
// or read out of bounds, and a map it accepts must survive another encode and decode.
// When the first byte is odd the trailing checksum is made valid first, so the fuzzer
// also gets past the checksum into the entry parser.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/kv_store.h"

namespace {

std::uint32_t crc32(const std::string& s, std::size_t n) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < n; ++i) {
        c ^= static_cast<unsigned char>(s[i]);
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    }
    return c ^ 0xFFFFFFFFu;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    if ((data[0] & 1) && bytes.size() >= 4) {
        const std::uint32_t c = crc32(bytes, bytes.size() - 4);
        for (int i = 0; i < 4; ++i) bytes[bytes.size() - 4 + i] = static_cast<char>((c >> (8 * i)) & 0xFFu);
    }
    platform::KeyValueMap map;
    std::string why;
    if (platform::KeyValueStore::decode(bytes, map, &why)) {
        // compared as bytes: a NaN number is not equal to itself
        const std::string once = platform::KeyValueStore::encode(map);
        platform::KeyValueMap again;
        if (!platform::KeyValueStore::decode(once, again) || platform::KeyValueStore::encode(again) != once)
            std::abort();
    }
    return 0;
}
