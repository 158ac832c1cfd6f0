/*
 * Decodes bytes one sequence at a time and encodes characters back, with one table of length
 * limits serving both directions. Decoding never fails: what does not fit is replaced, and reading
 * goes on.
 */
#include "platform/base/Utf8.h"

#include <array>
#include <bit>

namespace platform {
namespace {

// The first character that needs a sequence of 2, 3 and 4 bytes.
constexpr std::array<char32_t, 5> kFirstOfLength = {0, 0, 0x80, 0x800, 0x10000};

// The length of the valid sequence that the bytes begin with, or 0.
size_t readSequence(std::string_view bytes, char32_t& character) {
    character = static_cast<unsigned char>(bytes[0]);
    // The leading one bits give the length: 0xE2 is 11100010, so 3. Exactly one marks a
    // continuation byte, which cannot begin a sequence.
    const size_t length = std::countl_one(static_cast<unsigned char>(character));
    if (length == 0) return 1;
    if (length == 1 || length > 4 || length > bytes.size()) return 0;
    character &= 0x7FU >> length;
    for (size_t i = 1; i < length; ++i) {
        if ((bytes[i] & 0xC0) != 0x80) return 0;
        character = character << 6 | (bytes[i] & 0x3F);
    }
    const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
    // A character below the first of its length was written too long, as C0 80 for 0, and is
    // refused.
    return character < kFirstOfLength[length] || character > 0x10FFFF || isSurrogate ? 0 : length;
}

}  // namespace

std::u32string decodeUtf8(std::string_view bytes) {
    std::u32string characters;
    while (!bytes.empty()) {
        char32_t character = 0;
        const size_t length = readSequence(bytes, character);
        characters += length > 0 ? character : kReplacementCharacter;
        // After a bad byte only that byte is skipped, so a valid sequence right behind it
        // survives.
        bytes.remove_prefix(length > 0 ? length : 1);
    }
    return characters;
}

std::string encodeUtf8(std::u32string_view characters) {
    std::string bytes;
    for (char32_t character : characters) {
        size_t length = 1;
        while (length < 4 && character >= kFirstOfLength[length + 1]) ++length;
        // The cast keeps the low byte, where the shifted mask leaves `length` leading ones. U+00E9
        // takes two bytes: 0xC0 | 0x03, then 0x80 | 0x29.
        bytes += static_cast<char>((length == 1 ? 0 : 0xFF00 >> length) | character >> 6 * (length - 1));
        for (size_t left = length - 1; left > 0; --left)
            bytes += static_cast<char>(0x80 | (character >> 6 * (left - 1) & 0x3F));
    }
    return bytes;
}

}  // namespace platform
