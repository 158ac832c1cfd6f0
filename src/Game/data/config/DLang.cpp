/*
 * Keeps the interface texts in a map that init fills, and gives each clan its name and colour.
 * Since getText fetches through ui, both record an unknown key in the same set.
 */
#include "Game/data/config/DLang.h"

#include <pugixml.hpp>

namespace game {
namespace {

constexpr std::string_view kLineBreak = "-b-";
constexpr Numbered<const char*, 4> kClanNames{{"North", "East", "South", "West"}};
constexpr Numbered<Color, 4> kClanColors{{0xA4BBFF, 0x8C00FF, 0x339900, 0xFF9900}};

}  // namespace

void DLang::init(pugi::xml_node root) {
    texts_.clear();
    // The element's name is the key; if a name is repeated, the first text stays.
    for (pugi::xml_node text : root.child("ui").children()) texts_.try_emplace(text.name(), text.text().get());
}

std::string DLang::ui(const std::string& key) {
    const auto found = texts_.find(key);
    if (found != texts_.end()) return found->second;
    missing.insert(key);
    return "";
}

std::string DLang::getText(const std::string& key) {
    std::string text = ui(key);
    // For example, "one-b-two" becomes "one", a line break and "two".
    for (size_t at = text.find(kLineBreak); at != std::string::npos; at = text.find(kLineBreak, at))
        text.replace(at, kLineBreak.size(), 1, '\n');
    return text;
}

std::string DLang::getClanName(int clan_id) { return kClanNames.valueOr(clan_id, kClanNames[1]); }

// Unlike the name, which falls back to the first clan's, an unknown id here gives black.
Color DLang::getClanColor(int clan_id) { return kClanColors.valueOr(clan_id, BLACK); }

}  // namespace game
