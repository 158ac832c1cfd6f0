/*
 * Rebuilds a scrolling list of attacks from the player's record. The constructor makes the empty
 * list, and update_attacks() clears it, adds one row per attack through addLine() and scrolls back
 * to the start. Rows are not reused between updates.
 */
#include "Game/ui/clan/TClanFeed.h"

#include <span>

#include "Game/Screen.h"
#include "Game/ui/clan/Clans.h"
#include "Game/utils/ui/TNameLine.h"
#include "platform/base/Utf8.h"

namespace game {
namespace {

constexpr Rect kTitle{48, 16, 190, 32}, kList{21, 54, 221, 205};
constexpr double kLineWidth = 220, kLineSize = 14, kPadding = 3, kTextWidth = kLineWidth - 2 * kPadding;
constexpr Color kLightStrip = 0xEADCFA, kDarkStrip = 0x0B0712;
// The feed is strangers' input, so only this much of it is drawn.
constexpr size_t kMostLines = 100, kLongestName = 32;

// Cuts by characters and not by bytes, so a multi-byte letter is not split. A name of 40
// characters keeps its first 32 and gains the ellipsis, 33 in all; one of 32 stays whole.
std::string shortened(const std::string& name) {
    std::u32string characters = decodeUtf8(name);
    if (characters.size() > kLongestName) characters.replace(kLongestName, std::u32string::npos, U"…");
    return encodeUtf8(characters);
}

void addLine(Sprite& items, const MPlayerAttack& attack) {
    auto& row = items.add<Sprite>();
    // Added before the text so that it lies behind it. Its real size has to wait for the height of
    // the wrapped line.
    auto& strip = row.add<Quad>(1, 1, hasDarkColor(attack.clan_id) ? kLightStrip : kDarkStrip);
    auto& line = row.add<TNameLine>({kPadding, kPadding}, kTextWidth, 0, DLang::FONT_FGH, kLineSize,
                                    DLang::getClanColor(attack.clan_id), Align::Left);
    line.showName(shortened(attack.user_name), "",
                  DLang::ui("txt_clan_feed_on") + DLang::getClanName(attack.user_clan_id) + ")");
    line.setAutoSize(AutoSize::Vertical);
    // A text 33.6 high rounds to 34 and gets a strip of 40.
    strip.setSize(kLineWidth, std::round(line.height()) + 2 * kPadding);
}

}  // namespace

TClanFeed::TClanFeed() {
    add<TPicture>("clan", "bg_last_attack");
    addLabel(*this, kTitle, 19, DLang::ui("txt_clan_feed"));
    list = &add<ItemScrollContainer>({kList.x, kList.y, "clan_feed"}, kList.width, kList.height,
                                     ItemScrollContainer::Kind::Vertical);
}

void TClanFeed::update_attacks() {
    list->items().dropChildren();
    const std::span feed(player().players_clan_attack);
    // first() must not ask for more than the span holds, hence the min; an empty feed leaves an
    // empty list.
    for (const MPlayerAttack& attack : feed.first(std::min(feed.size(), kMostLines))) addLine(list->items(), attack);
    list->return_position();
}

}  // namespace game
