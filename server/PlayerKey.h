// The secret of the keyed hash under which the server keeps each player's uuid, so that a copy of the database
// cannot be used to write over anybody's entry.
#pragma once

#include <string>
#include <string_view>

namespace kivor::server {

class PlayerKey {
public:
    // Reads the key from its file, which is made first if there is none, readable by its owner alone.
    static PlayerKey kept(const std::string& file);
    // Reads the key from its file, which must be there.
    static PlayerKey existing(const std::string& file);
    // A key for as long as the process lives.
    static PlayerKey fresh();

    // 32 bytes.
    std::string identity(std::string_view uuid) const;

private:
    explicit PlayerKey(std::string secret) : secret_(std::move(secret)) {}

    std::string secret_;
};

}  // namespace kivor::server
