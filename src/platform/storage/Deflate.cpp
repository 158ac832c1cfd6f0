/*
 * Packs and unpacks whole strings as raw streams through zlib. Packing makes one call into a
 * buffer big enough for the worst case, while unpacking, whose size is unknown beforehand, goes
 * block by block until the stream ends, fails or passes the limit.
 */
#include "platform/storage/Deflate.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <new>

namespace platform {
namespace {

// A negative window size is how zlib is asked for a raw stream.
constexpr int kRawWindow = -MAX_WBITS, kMemoryLevel = 5;

// The stream only points at the bytes, which must outlive it. Zeroed allocator fields make zlib
// use its own.
z_stream reading(std::string_view bytes) {
    z_stream stream{};
    stream.next_in = reinterpret_cast<const Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());
    return stream;
}

}  // namespace

std::string deflateRaw(std::string_view bytes) {
    z_stream stream = reading(bytes);
    if (deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, kRawWindow, kMemoryLevel, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::bad_alloc();
    // The bound is asked after the init because it depends on the stream's settings. It leaves
    // room for the single Z_FINISH call to complete.
    std::string packed(deflateBound(&stream, bytes.size()), '\0');
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    deflate(&stream, Z_FINISH);
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    return packed;
}

std::optional<std::string> inflateRaw(std::string_view packed, size_t limit) {
    z_stream stream = reading(packed);
    if (inflateInit2(&stream, kRawWindow) != Z_OK) throw std::bad_alloc();
    std::string bytes;
    std::array<char, 1 << 14> block{};
    int status = Z_OK;
    // A cut-off stream ends the loop too: with no input left, inflate makes no progress and
    // returns Z_BUF_ERROR. The output can pass the limit by at most one block of 16384 bytes.
    while (status == Z_OK && bytes.size() <= limit) {
        stream.next_out = reinterpret_cast<Bytef*>(block.data());
        stream.avail_out = block.size();
        status = inflate(&stream, Z_NO_FLUSH);
        bytes.append(block.data(), block.size() - stream.avail_out);
    }
    inflateEnd(&stream);
    // The size is checked again because the last block may both end the stream and pass the limit.
    if (status != Z_STREAM_END || bytes.size() > limit) return {};
    return bytes;
}

}  // namespace platform
