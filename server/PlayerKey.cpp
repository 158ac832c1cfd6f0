/*
 * Makes, stores and reads the secret behind the hashes of the uuids. On disk it is 64 lowercase
 * hexadecimal digits and a newline; in memory, the 32 raw bytes. A key meant to last goes through
 * its file even when just made, since kept() ends in existing(), whereas fresh() writes nothing.
 * identity() hashes a uuid with HMAC-SHA256, so the same key and uuid give the same 32 bytes.
 */
#include "server/PlayerKey.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <gnutls/crypto.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>

namespace kivor::server {
namespace {

constexpr std::size_t kSecretBytes = 32;
constexpr std::string_view kHexDigits = "0123456789abcdef";

[[noreturn]] void fail(const std::string& what) { throw std::system_error(errno, std::generic_category(), what); }

std::string randomSecret() {
    std::string secret(kSecretBytes, '\0');
    if (gnutls_rnd(GNUTLS_RND_KEY, secret.data(), secret.size()) != 0) {
        throw std::runtime_error("no random numbers for the players' key");
    }
    return secret;
}

std::string hex(std::string_view bytes) {
    std::string text;
    // Unsigned, so that a byte from 0x80 up does not shift as a negative number and index outside
    // the digits: 0xA7 gives 10 and 7, "a7".
    for (const unsigned char byte : bytes) text.append({kHexDigits[byte >> 4], kHexDigits[byte & 0xF]});
    return text;
}

// Undoes hex(), allowing one newline at the end. Any other length, or a character outside the
// lowercase digits, capitals included, gives nothing.
std::optional<std::string> unhex(std::string_view text) {
    if (text.ends_with('\n')) text.remove_suffix(1);
    if (text.size() != 2 * kSecretBytes) return std::nullopt;
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const std::size_t high = kHexDigits.find(text[i]);
        const std::size_t low = kHexDigits.find(text[i + 1]);
        if (high == std::string_view::npos || low == std::string_view::npos) return std::nullopt;
        bytes.push_back(static_cast<char>(high << 4 | low));
    }
    return bytes;
}

// Written whole under another name first, so that the file is never seen half made; if two servers make it at
// once, the first one's stays.
void make(const std::string& file) {
    std::string draft = file + ".XXXXXX";
    const int output = mkstemp(draft.data());  // Owner-only.
    if (output < 0) fail("cannot make " + file);
    const std::string text = hex(randomSecret()) + '\n';
    const bool isWritten = write(output, text.data(), text.size()) == static_cast<ssize_t>(text.size()) &&
                           fsync(output) == 0 && close(output) == 0;
    // link() does not replace an existing file, where rename() would overwrite a key already in
    // use; EEXIST therefore counts as success.
    const bool isPlaced = isWritten && (link(draft.c_str(), file.c_str()) == 0 || errno == EEXIST);
    // Kept now, because unlink() may change errno.
    const int cause = errno;
    unlink(draft.c_str());
    if (!isPlaced) throw std::system_error(cause, std::generic_category(), "cannot make " + file);
}

}  // namespace

PlayerKey PlayerKey::kept(const std::string& file) {
    if (access(file.c_str(), F_OK) != 0) make(file);
    // Read back from the file, so that a server that lost the race in make() takes the winner's
    // key, not its own.
    return existing(file);
}

PlayerKey PlayerKey::existing(const std::string& file) {
    std::ifstream stream(file);
    if (!stream) fail(file);
    const std::string text{std::istreambuf_iterator<char>(stream), {}};
    const std::optional<std::string> secret = unhex(text);
    if (!secret)
        throw std::runtime_error(fmt::format("{} is not a key of {} hexadecimal digits", file, 2 * kSecretBytes));
    return PlayerKey(*secret);
}

PlayerKey PlayerKey::fresh() { return PlayerKey(randomSecret()); }

std::string PlayerKey::identity(std::string_view uuid) const {
    std::array<char, kSecretBytes> digest{};
    gnutls_hmac_fast(GNUTLS_MAC_SHA256, secret_.data(), secret_.size(), uuid.data(), uuid.size(), digest.data());
    return {digest.begin(), digest.end()};
}

}  // namespace kivor::server
