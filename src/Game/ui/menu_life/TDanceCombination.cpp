/*
 * Builds a list row from a dance id, which picks the picture, the caption and the catalogue entry,
 * and tests a set of arrows against that entry's moves.
 */
#include "Game/ui/menu_life/TDanceCombination.h"

#include "Game/Screen.h"

namespace game {
namespace {

constexpr Rect kName{188, 0, 120, 36};
constexpr double kGlowAlpha = 4, kGlowBlur = 2, kGlowSeconds = 1.2;

}  // namespace

TDanceCombination::TDanceCombination(int dance_id) : id(dance_id) {
    add<TPicture>("breik", numbered("dance_", id));
    add<TextToGUI>({kName.x, kName.y}, kName.width, kName.height, DLang::FONT_FGM, 17, DLang::WHITE, Align::Left,
                   DLang::getText(numbered("txt_dance_combination_", id)))
        .setItalic();
}

bool TDanceCombination::matches(const std::vector<int>& arrows) const {
    const DDance* dance = DConfig::getDance(id);
    if (!dance) return false;
    // One greedy pass is enough: with moves 1, 2, 3 the arrows 1, 3 match, while 3, 1 leave the 1
    // unmet. An empty set matches any dance that the catalogue has.
    auto next = arrows.begin();
    for (const DCombination& move : dance->combinations)
        if (next != arrows.end() && *next == move.id) ++next;
    return next == arrows.end();
}

void TDanceCombination::update() {
    setFilter(Filter::glow(DLang::GREEN, kGlowAlpha, kGlowBlur));
    tween(*this, kGlowSeconds).to(Prop::FilterAlpha, 1).onComplete(*this, [this] { remove_glow(); });
}

}  // namespace game
