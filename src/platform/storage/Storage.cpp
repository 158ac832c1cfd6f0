#include "platform/storage/Storage.h"

#include <fcntl.h>
#include <sys/file.h>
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

File openFile(const std::string& path, const char* mode) { return {std::fopen(path.c_str(), mode), std::fclose}; }

std::string trouble(const char* what, const std::string& path) {
    return std::string(what) + " " + path + ": " + std::strerror(errno);
}

// Nothing is open if there is no such file, nor a folder on the way to it.
File openToReadIfPresent(const std::string& path) {
    File file = openFile(path, "rb");
    if (!file && errno != ENOENT && errno != ENOTDIR) throw Fatal(trouble("cannot read", path));
    return file;
}

// A rename is only lasting once the folder that holds the name is on the disk too.
bool syncFolder(const std::string& folder) {
    const int handle = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool isSynced = handle >= 0 && fsync(handle) == 0;
    if (handle >= 0) close(handle);
    return isSynced;
}

}  // namespace

std::optional<std::string> readFileIfPresent(const std::string& path) {
    const File file = openToReadIfPresent(path);
    if (!file) return {};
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

File openToRead(const std::string& path) {
    File file = openToReadIfPresent(path);
    if (!file) throw Fatal(path + " is missing");
    return file;
}

std::string readFileHead(const std::string& path, size_t bytes) {
    const File file = openToRead(path);
    std::string head(bytes, '\0');
    head.resize(std::fread(head.data(), 1, bytes, file.get()));
    if (std::ferror(file.get())) throw Fatal(trouble("cannot read", path));
    return head;
}

bool Storage::write(const std::string& name, std::string_view bytes) {
    const std::string target = path(name), draft = target + ".new";
    const File file = openFile(draft, "wb");
    if (file && std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size() &&
        std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0 &&
        std::rename(draft.c_str(), target.c_str()) == 0) {
        if (syncFolder(folder_)) return true;
        logLine(trouble("Cannot sync the folder of", target));
        return false;
    }
    logLine(trouble("Cannot write", target));
    if (file) std::remove(draft.c_str());
    return false;
}

std::optional<std::string> Storage::keepAside(const std::string& name, std::string_view bytes) {
    for (int number = 1;; ++number) {
        std::string aside = name + ".damaged-" + std::to_string(number);
        std::error_code trouble;
        const std::filesystem::file_type type = std::filesystem::symlink_status(path(aside), trouble).type();
        if (type == std::filesystem::file_type::not_found)
            return write(aside, bytes) ? std::optional(aside) : std::nullopt;
        if (trouble) return {};
    }
}

Storage::~Storage() {
    if (lock_ >= 0) close(lock_);
}

bool Storage::hold() {
    if (lock_ >= 0) return true;
    const std::string file = path("lock");
    int handle = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (handle < 0) handle = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (handle < 0) {
        logLine(trouble("Cannot make the lock", file));
        return true;
    }
    if (flock(handle, LOCK_EX | LOCK_NB) != 0) {
        const bool isHeld = errno == EWOULDBLOCK;
        if (!isHeld) logLine(trouble("Cannot take the lock", file));
        close(handle);
        return !isHeld;
    }
    lock_ = handle;
    return true;
}

}  // namespace platform
