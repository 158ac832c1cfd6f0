// Files: the shipped ones, and the player's own folder.
#pragma once

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

using File = std::unique_ptr<FILE, int (*)(FILE*)>;

// Nothing if there is no such file, or if it is no plain file (that is logged). Any other trouble is a Fatal that
// names it.
std::optional<std::string> readFileIfPresent(const std::string& path);
// These make a missing file a Fatal too.
std::string readFile(const std::string& path);
// Opened for reading.
File openToRead(const std::string& path);
// At most so many bytes from its beginning.
std::string readFileHead(const std::string& path, size_t bytes);

class Storage {
public:
    explicit Storage(std::string folder) : folder_(std::move(folder)) {}
    Storage(const Storage&) = delete;
    virtual ~Storage();

    std::string path(const std::string& name) const { return folder_ + "/" + name; }
    std::optional<std::string> read(const std::string& name) const { return readFileIfPresent(path(name)); }
    // All or nothing, and on the disk, name and all, when it returns; the file is the owner's alone. The folder is made
    // and held first if it is not yet. A failure is logged and leaves the old file whole, as does another copy of the
    // program holding the folder.
    virtual bool write(const std::string& name, std::string_view bytes);
    // Writes the bytes under the first free name of "NAME.damaged-N", and returns that; nothing if it cannot.
    std::optional<std::string> keepAside(const std::string& name, std::string_view bytes);

    // Whether this process holds the folder, so that no other copy of the program writes in it meanwhile. A lock that
    // cannot be made, as on a read-only disk, counts as held, since nothing can be written there anyway, and is taken
    // at the first write that can. The system lets go of it when the process ends, however it ends.
    bool hold();

private:
    std::string folder_;
    int lock_ = -1;
};

}  // namespace platform
