// What the clan screens share: how each of the four clans is shown, what it costs and pays, and two kinds of text.
#pragma once

#include "Game/utils/ui/TextToGUI.h"
#include "platform/display/Sprite.h"
#include "platform/display/Texture.h"

namespace game {

constexpr int kNorth = 1, kEast = 2, kSouth = 3, kWest = 4;
constexpr int kClanIds[] = {kNorth, kEast, kSouth, kWest};

struct District {
    const char* side;  // ends the names of the clan's pictures and texts
    Point middle;      // on the city map at its full size
};

// Any other id than the four stands for the north.
int knownClan(int clan_id);
const District& districtOf(int clan_id);
Texture getEmblem(int clan_id);
// Whether a text in the clan's colour needs something light behind it on the hub's panels.
bool hasDarkColor(int clan_id);

// Neither is ever below 0, although a share may be.
int joiningPrice(int clan_id);
int dailyIncome(int clan_id);
// "25.00%"
std::string shareText(int clan_id);
std::string populationText(int clan_id);
std::string moneyText(int amount);

// White and centred: prose is a text of the language file as it stands, in italics; a label is heavy.
TextToGUI& addProse(Sprite& parent, const Rect& field, double size, const std::string& key);
TextToGUI& addLabel(Sprite& parent, const Rect& field, double size, const std::string& text);
// A label for a figure from the server, which may be of any length.
TextToGUI& addFigure(Sprite& parent, const Rect& field, double size, const std::string& name = "");

}  // namespace game
