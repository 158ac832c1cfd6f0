#include "platform/storage/Storage.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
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

// The player's files hold a credential of theirs, so that only they may read them, as only they may enter the folder.
constexpr mode_t kPrivateFile = 0600, kPrivateFolder = 0700;

std::string trouble(const char* what, const std::string& path) {
    return std::string(what) + " " + path + ": " + std::strerror(errno);
}

// A stream of the open handle; the handle is closed if there can be none.
File streamOf(int handle, const char* mode) {
    FILE* stream = handle >= 0 ? fdopen(handle, mode) : nullptr;
    if (!stream && handle >= 0) close(handle);
    return {stream, std::fclose};
}

// Nothing is open if there is no such file, nor a folder on the way to it, nor if it is no plain file: a folder or a
// named pipe in its place holds nothing to read, and opening a pipe would wait for a writer that never comes.
File openToReadIfPresent(const std::string& path) {
    const int handle = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (handle < 0 && errno != ENOENT && errno != ENOTDIR) throw Fatal(trouble("cannot read", path));
    if (handle < 0) return streamOf(handle, "rb");
    struct stat kind {};
    if (fstat(handle, &kind) == 0 && !S_ISREG(kind.st_mode)) {
        close(handle);
        logLine(path + " is no plain file, and is left as it is");
        return streamOf(-1, "rb");
    }
    File file = streamOf(handle, "rb");
    if (!file) throw Fatal(trouble("cannot read", path));
    return file;
}

// Creates it with only the owner's rights, or cuts a plain file that was there to nothing and gives it those rights. A
// named pipe in its place fails rather than waits for a reader.
File createPrivate(const std::string& path) {
    const int handle = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, kPrivateFile);
    struct stat kind {};
    const bool isPlain = handle >= 0 && fstat(handle, &kind) == 0 && S_ISREG(kind.st_mode);
    if (isPlain && (kind.st_mode & 0777) != kPrivateFile && fchmod(handle, kPrivateFile) != 0) {
        close(handle);
        return streamOf(-1, "wb");
    }
    return streamOf(handle, "wb");
}

// Each missing folder on the way is made private; one that is there stays as it is.
bool makeFolder(const std::filesystem::path& folder) {
    std::error_code trouble;
    if (std::filesystem::is_directory(folder, trouble)) return true;
    std::filesystem::path made;
    for (const std::filesystem::path& part : folder) {
        made /= part;
        if (!part.empty()) mkdir(made.c_str(), kPrivateFolder);
    }
    return std::filesystem::is_directory(folder, trouble);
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

// The folder, and the lock on it, are taken at the first write that can, since the disk may have been read-only at
// the start.
bool Storage::write(const std::string& name, std::string_view bytes) {
    const std::string target = path(name), draft = target + ".new";
    if (!makeFolder(folder_)) {
        logLine(trouble("Cannot make the folder of", target));
        return false;
    }
    if (!hold()) {
        logLine("Cannot write " + target + ": another copy of the game holds its folder");
        return false;
    }
    const File file = createPrivate(draft);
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
