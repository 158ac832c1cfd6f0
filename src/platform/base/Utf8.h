// Between UTF-8 bytes and characters.
#pragma once

#include <string>
#include <string_view>

namespace platform {

constexpr char32_t kReplacementCharacter = 0xFFFD;

// Each byte that is no part of a valid sequence becomes the replacement character.
std::u32string decodeUtf8(std::string_view bytes);
std::string encodeUtf8(std::u32string_view characters);

}  // namespace platform
