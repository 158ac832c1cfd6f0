/*
 * Cuts the embedded rhymes into items of eight texts once, at construction, and stroki_2 then
 * looks them up. The items are views into the embedded file, so no text is copied.
 */
#include "Game/data/config/club/DRifm.h"

#include <algorithm>

#include "platform/storage/Embedded.h"

namespace game {
namespace {

// What follows each of an item's eight texts in the file.
constexpr std::array<std::string_view, 8> kEndings = {"\n", "\n", "\n", "\n", " | ", " | ", " | ", "\n\n"};

}  // namespace

DRifm::DRifm() {
    for (std::string_view rest = platform::embeddedFile("rhymes.txt"); !rest.empty();) {
        auto& item = items_.emplace_back();
        for (size_t i = 0; i < item.size(); ++i) {
            item[i] = rest.substr(0, rest.find(kEndings[i]));
            // If the last ending is absent, the text runs to the end of the file, and the minimum
            // keeps the cut within it.
            rest.remove_prefix(std::min(item[i].size() + kEndings[i].size(), rest.size()));
        }
    }
}

std::optional<std::string_view> DRifm::stroki_2(uint32_t numer, uint32_t code) const {
    if (code < 1 || code > kEndings.size()) return "";
    if (numer < 1 || numer > items_.size()) return {};
    return items_[numer - 1][code - 1];
}

}  // namespace game
