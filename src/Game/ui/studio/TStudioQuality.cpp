/*
 * Rebuilds a row of quality icons from the player's current studio quality at each update.
 */
#include "Game/ui/studio/TStudioQuality.h"

#include "Game/Screen.h"

namespace game {
namespace {

constexpr Point kFirstIcon{13, 7};
constexpr double kIconStep = 19;
constexpr int kMostIcons = 9;

}  // namespace

TStudioQuality::TStudioQuality() {
    add<TPicture>("studio", "bg_quality");
    icons_ = &add<Sprite>(At::point(kFirstIcon));
}

void TStudioQuality::update() {
    icons_->dropChildren();
    // Higher quality adds no more icons than the nine, the last of which starts at x 152; at 0 the
    // bar stays empty.
    const int count = std::min(player().getStudioQuality(), kMostIcons);
    for (int icon = 0; icon < count; ++icon) icons_->add<TPicture>({kIconStep * icon, 0}, "studio", "img_quality");
}

}  // namespace game
