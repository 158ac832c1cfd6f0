// One copy of each text that several holders keep at once, such as the same page of the rating on its way to many
// slow readers: a text equal to one still held is given as that one.
#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

namespace kivor::server {

class SharedTexts {
public:
    std::shared_ptr<const std::string> share(std::string text);

private:
    static constexpr std::size_t kFirstSweep = 64;

    std::mutex mutex_;
    // By the texts' hashes; a text that nobody holds any more stays until the next sweep.
    std::unordered_multimap<std::size_t, std::weak_ptr<const std::string>> held_;
    std::size_t sweepAt_ = kFirstSweep;
};

}  // namespace kivor::server
