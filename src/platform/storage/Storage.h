// Files: the shipped ones, and the player's own folder.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Nothing if there is no such file. Any other trouble is a Fatal that names it.
std::optional<std::string> readFileIfPresent(const std::string& path);
std::string readFile(const std::string& path);

class Storage {
public:
    explicit Storage(std::string folder) : folder_(std::move(folder)) {}
    virtual ~Storage() = default;

    std::string path(const std::string& name) const { return folder_ + "/" + name; }
    std::optional<std::string> read(const std::string& name) const { return readFileIfPresent(path(name)); }
    // All or nothing, and on the disk when it returns. A failure is logged and leaves the old file whole.
    virtual bool write(const std::string& name, std::string_view bytes);
    // Gives the file a name that is still free, and returns that. Throws a Fatal if it cannot.
    std::string moveAside(const std::string& name) const;

private:
    std::string folder_;
};

}  // namespace platform
