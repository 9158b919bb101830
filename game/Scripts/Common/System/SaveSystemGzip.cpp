// The gzip member of a save: zlib's deflate with its default level and the gzip wrapper, which
// writes the header 1F 8B 08 00 00 00 00 00 00 03 (no name or time, Unix) and the CRC-32 and
// length trailer.
#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>

#include "Scripts/Common/System/SaveSystem.h"
#include "Scripts/Common/System/TextDecoding.h"

namespace {

constexpr int kLevel = 6;
constexpr int kGzipWindowBits = 15 + 16;  // 32 KiB window, gzip wrapper instead of zlib's
constexpr int kMemLevel = 8;
constexpr size_t kBlock = 4096;
constexpr size_t kMaxFeed = UINT_MAX;  // zlib counts input in unsigned int

template <int (*End)(z_streamp)>
struct StreamEnd {
    void operator()(z_stream* stream) const { End(stream); }
};

SaveFileError Damaged(const z_stream& stream) {
    return SaveFileError(SaveFileError::Kind::Damaged,
                         std::string("is damaged: ") + (stream.msg ? stream.msg : "corrupt gzip data"));
}

}  // namespace

std::string SaveSystem::Compress(std::string_view data) {
    // Nothing written to the compressor gives no member at all: an empty file.
    if (data.empty()) return {};
    z_stream stream{};
    if (deflateInit2(&stream, kLevel, Z_DEFLATED, kGzipWindowBits, kMemLevel, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("cannot start gzip compression");
    std::unique_ptr<z_stream, StreamEnd<deflateEnd>> end(&stream);

    std::string out;
    char buffer[16 * 1024];
    size_t offset = 0;
    int status = Z_OK;
    while (status != Z_STREAM_END) {
        if (stream.avail_in == 0 && offset < data.size()) {
            const size_t feed = std::min(kMaxFeed, data.size() - offset);
            stream.next_in = reinterpret_cast<const Bytef*>(data.data() + offset);
            stream.avail_in = static_cast<uInt>(feed);
            offset += feed;
        }
        stream.next_out = reinterpret_cast<Bytef*>(buffer);
        stream.avail_out = sizeof buffer;
        status = deflate(&stream, offset == data.size() ? Z_FINISH : Z_NO_FLUSH);
        if (status == Z_STREAM_ERROR) throw std::logic_error("deflate stream state broken");
        out.append(buffer, sizeof buffer - stream.avail_out);
    }
    return out;
}

std::string SaveSystem::Decompress(std::string_view compressedData) {
    // An empty file decodes to no text.
    if (compressedData.empty()) return {};
    z_stream stream{};
    if (inflateInit2(&stream, kGzipWindowBits) != Z_OK) throw std::runtime_error("cannot start gzip decompression");
    std::unique_ptr<z_stream, StreamEnd<inflateEnd>> end(&stream);

    std::string bytes;
    char buffer[kBlock];
    size_t offset = 0;
    int status = Z_OK;
    while (status != Z_STREAM_END) {
        if (stream.avail_in == 0) {
            if (offset == compressedData.size())
                throw SaveFileError(SaveFileError::Kind::Truncated,
                                    "is truncated: the gzip member breaks off after " + std::to_string(offset) + " bytes");
            const size_t block = std::min(kBlock, compressedData.size() - offset);
            stream.next_in = reinterpret_cast<const Bytef*>(compressedData.data() + offset);
            stream.avail_in = static_cast<uInt>(block);
            offset += block;
        }
        stream.next_out = reinterpret_cast<Bytef*>(buffer);
        stream.avail_out = sizeof buffer;
        status = inflate(&stream, Z_NO_FLUSH);
        if (status == Z_MEM_ERROR) throw std::bad_alloc();
        // With input and output room given, anything but progress is a fault of the data.
        if (status != Z_OK && status != Z_STREAM_END) throw Damaged(stream);
        bytes.append(buffer, sizeof buffer - stream.avail_out);
        if (bytes.size() > kMaxTextBytes)
            throw SaveFileError(SaveFileError::Kind::Damaged,
                                "is damaged: it expands to more than " + std::to_string(kMaxTextBytes >> 20) + " MiB");
    }
    if (stream.avail_in != 0 || offset != compressedData.size())
        throw SaveFileError(SaveFileError::Kind::Damaged, "is damaged: bytes follow the end of the gzip member");
    return TextDecoding::ToUtf8(bytes);
}
