// The words and the look of the screens: texts by key, font names, the palette, and the clans' names and colours.
#pragma once

#include <set>
#include <unordered_map>

#include "Game/Game.h"
#include "platform/display/Node.h"

namespace pugi {
class xml_node;
}

namespace game {

class DLang {
public:
    static constexpr const char *FONT_FGH = "Franklin Gothic Heavy", *FONT_FGM = "Franklin Gothic Medium",
                                *FONT_AM = "Ametist", *FONT_ARIAL = "Arial";
    static constexpr Color WHITE = 0xFFFFFF, GRAY = 0xCCCCCC, YELOW = 0xF1FA00, RED = 0xE10000, PURPLE = 0x9D00BF,
                           PURPLE_LIGHT = 0xDB00E3, GREEN = 0x00FF12, BLUE = 0x0000FF, ORANGE = 0xFFA500,
                           BLACK = 0x000000;
    // The drawings' own outline and gold, and the labels of gold buttons.
    static constexpr Color INK = 0x17111F, GOLD = 0xFFCC33, LABEL = 0x333333;

    static void init(pugi::xml_node root);

    // The text as the file holds it; empty for a key that the file lacks.
    static std::string ui(const std::string& key);
    // The same with each "-b-" turned into a line break.
    static std::string getText(const std::string& key);
    static std::string getClanName(int clan_id);
    static Color getClanColor(int clan_id);

    // The keys that were asked for and do not exist.
    static inline std::set<std::string> missing;

private:
    static inline std::unordered_map<std::string, std::string> texts_;
};

}  // namespace game
