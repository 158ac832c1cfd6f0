// Raw DEFLATE streams, with no header and no checksum.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

std::string deflateRaw(std::string_view bytes);
// Nothing for a broken or unfinished stream, or one that holds more than `limit` bytes.
std::optional<std::string> inflateRaw(std::string_view packed, size_t limit);

}  // namespace platform
