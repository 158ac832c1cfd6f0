/*
 * Turns a clan id into the pictures, figures and texts that the clan screens share. Share and
 * population are read from the own player's tables at each call, so a caller must ask again after
 * they change. Price and income both go through moneyFor and differ only in the rate per percent.
 * The text helpers all end in addText, which sets the white colour and the centring.
 */
#include "Game/ui/clan/Clans.h"

#include <fmt/format.h>

#include "Game/Screen.h"

namespace game {
namespace {

// The id picks the entry, counted from 1, so the order must match kNorth to kWest.
constexpr Numbered<District, 4> kDistricts{
    {{{"north", {300, 80}}, {"east", {462, 190}}, {"south", {300, 292}}, {"west", {128, 186}}}}};

constexpr double kPricePerPercent = 10, kIncomePerPercent = 1;
// Attacks move a share in steps of 0.01, whose sum may fall a hair short of the figure that is shown.
constexpr double kRoundingSlack = 1e-9;

// A clan without an entry has a share of 0, and so a price and an income of 0.
double shareOf(int clan_id) { return player().clan_territory.valueOr(clan_id, 0); }

int moneyFor(int clan_id, double perPercent) {
    // A share of 25 costs 250 to join and pays 25 a day. A sum of 24.9999999999 still pays 25
    // thanks to the slack, and a share of -3 gives 0 instead of -30.
    return std::max(toInt(shareOf(clan_id) * perPercent + kRoundingSlack), 0);
}

TextToGUI& addText(Sprite& parent, const Rect& field, const char* font, double size, const std::string& text) {
    return parent.add<TextToGUI>({field.x, field.y}, field.width, field.height, font, size, DLang::WHITE, Align::Center,
                                 text);
}

}  // namespace

int knownClan(int clan_id) { return kDistricts.has(clan_id) ? clan_id : kNorth; }

const District& districtOf(int clan_id) { return kDistricts[knownClan(clan_id)]; }

Texture getEmblem(int clan_id) { return Assets::getTexture("clan", std::string("bg_") + districtOf(clan_id).side); }

// An unknown id borrows the north's pictures but counts as dark here, so id 0 gives true while id
// 1 gives false.
bool hasDarkColor(int clan_id) { return clan_id == kEast || !kDistricts.has(clan_id); }

int joiningPrice(int clan_id) { return moneyFor(clan_id, kPricePerPercent); }

int dailyIncome(int clan_id) { return moneyFor(clan_id, kIncomePerPercent); }

std::string shareText(int clan_id) { return fmt::format("{:.2f}%", shareOf(clan_id)); }

std::string populationText(int clan_id) { return numberText(player().clan_population.valueOr(clan_id, 0)); }

std::string moneyText(int amount) { return fmt::format("{}$", amount); }

TextToGUI& addProse(Sprite& parent, const Rect& field, double size, const std::string& key) {
    return addText(parent, field, DLang::FONT_FGM, size, DLang::ui(key)).setItalic();
}

TextToGUI& addLabel(Sprite& parent, const Rect& field, double size, const std::string& text) {
    return addText(parent, field, DLang::FONT_FGH, size, text);
}

TextToGUI& addFigure(Sprite& parent, const Rect& field, double size, const std::string& name) {
    TextToGUI& figure = addLabel(parent, field, size, "");
    // The field keeps its size, and a long figure is set smaller to fit it.
    figure.setAutoSize(AutoSize::Shrink);
    figure.setName(name);
    return figure;
}

}  // namespace game
