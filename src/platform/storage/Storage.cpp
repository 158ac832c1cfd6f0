#include "platform/storage/Storage.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

#include "platform/base/Log.h"

namespace platform {
namespace {

using File = std::unique_ptr<FILE, int (*)(FILE*)>;

File openFile(const std::string& path, const char* mode) { return {std::fopen(path.c_str(), mode), std::fclose}; }

std::string trouble(const char* what, const std::string& path) {
    return std::string(what) + " " + path + ": " + std::strerror(errno);
}

}  // namespace

std::optional<std::string> readFileIfPresent(const std::string& path) {
    const File file = openFile(path, "rb");
    if (!file && errno == ENOENT) return {};
    if (!file) throw Fatal(trouble("cannot read", path));
    std::string bytes;
    std::array<char, 1 << 16> block{};
    while (const size_t count = std::fread(block.data(), 1, block.size(), file.get()))
        bytes.append(block.data(), count);
    if (std::ferror(file.get())) throw Fatal(trouble("cannot read", path));
    return bytes;
}

std::string readFile(const std::string& path) {
    std::optional<std::string> bytes = readFileIfPresent(path);
    if (!bytes) throw Fatal(path + " is missing");
    return std::move(*bytes);
}

bool Storage::write(const std::string& name, std::string_view bytes) {
    const std::string target = path(name), draft = target + ".new";
    const File file = openFile(draft, "wb");
    if (file && std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size() &&
        std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0 &&
        std::rename(draft.c_str(), target.c_str()) == 0)
        return true;
    logLine(trouble("Cannot write", target));
    if (file) std::remove(draft.c_str());
    return false;
}

std::string Storage::moveAside(const std::string& name) const {
    for (int number = 1;; ++number) {
        std::string aside = name + ".damaged-" + std::to_string(number);
        if (std::filesystem::exists(path(aside))) continue;
        if (std::rename(path(name).c_str(), path(aside).c_str()) != 0)
            throw Fatal(trouble("cannot move aside", path(name)));
        return aside;
    }
}

}  // namespace platform
