#include "server/SharedTexts.h"

#include <algorithm>

namespace kivor::server {

std::shared_ptr<const std::string> SharedTexts::share(std::string text) {
    const std::size_t hash = std::hash<std::string>{}(text);
    const std::lock_guard lock(mutex_);
    const auto [first, last] = held_.equal_range(hash);
    for (auto each = first; each != last; ++each) {
        if (std::shared_ptr<const std::string> held = each->second.lock(); held && *held == text) return held;
    }
    auto shared = std::make_shared<const std::string>(std::move(text));
    held_.emplace(hash, shared);
    // Sweeping when the table has doubled keeps its size within twice what is held, at a constant cost a text.
    if (held_.size() >= sweepAt_) {
        std::erase_if(held_, [](const auto& each) { return each.second.expired(); });
        sweepAt_ = std::max(kFirstSweep, 2 * held_.size());
    }
    return shared;
}

}  // namespace kivor::server
