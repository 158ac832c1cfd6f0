/*
 * Shows a clan member's hub as a header, a map and a column on either side of it. The constructor
 * builds the parts, layOut() places them again whenever the stage is resized, and update() writes
 * the player's clan into them and passes the refresh on to the map, the actions and the feed.
 * Layout and content are independent, but the clan's name and figures are missing until the first
 * update().
 */
#include "Game/ui/clan/TClanMember.h"

#include "Game/Screen.h"
#include "Game/utils/LUtil.h"

namespace game {
namespace {

constexpr double kHeaderY = 58, kHeaderLeast = 330;  // clear of the top bar and the title plate
constexpr Rect kHeaderStart{136, 12, 130, 58}, kHeaderName{264, 12, 130, 58}, kHeaderEnd{392, 12, 170, 58};
constexpr Point kEmblemPlace{14, -6};
constexpr double kEmblemScale = 0.62, kNameEdgeAlpha = 8, kNameEdgeBlur = 0.8;

constexpr Rect kShare{20, 24, 222, 36}, kPopulation{20, 60, 222, 24}, kShareNote{22, 96, 218, 76};
constexpr double kFeedY = 198;

// The columns stand beside the map, whose size follows the stage's width.
constexpr Point kMapOffset{-4, 26};
constexpr double kColumnGap = 6, kColumnsAboveMap = 238;

}  // namespace

// The four parts are created in the order in which the members are declared, which is also their
// drawing order. The two plain sprites are filled by the calls in the body.
TClanMember::TClanMember(std::function<void()> onDefence, std::function<void()> onAttack)
    : header(add<Sprite>()),
      left(add<Sprite>()),
      territory(add<TClanTerritory>(populationText)),
      actions(add<TClanActions>(std::move(onDefence), std::move(onAttack))) {
    addHeader();
    addLeftColumn();
    onResize(*this, [this] { layOut(); });
}

void TClanMember::addHeader() {
    header.add<TPicture>("clan", "bg_desc");
    emblem = &header.add<Image>({kEmblemPlace.x, kEmblemPlace.y});
    emblem->setScale(kEmblemScale);
    addProse(header, kHeaderStart, 22, "txt_clan_player_1");
    txt_name = &addLabel(header, kHeaderName, 40, "");
    addProse(header, kHeaderEnd, 22, "txt_clan_player_2");
}

void TClanMember::addLeftColumn() {
    left.setFrame(left.add<TPicture>("clan", "bg_percent_territory").bounds());
    txt_share = &addFigure(left, kShare, 24, "clan_share");
    txt_population = &addFigure(left, kPopulation, 14, "clan_population");
    addProse(left, kShareNote, 15, "txt_percent_desc");
    feed = &left.add<TClanFeed>({0, kFeedY});
}

void TClanMember::layOut() {
    // Centred, but not further left than 330. A header 600 wide would start at 200 on a stage of
    // 1000, so 330 is taken; on a stage of 1400 it starts at 400.
    header.setPosition(std::max(std::round((stage().stageWidth() - header.width()) / 2), kHeaderLeast), kHeaderY);
    // The scale has to be set before the map is centred and measured, since both columns are hung
    // on the resulting bounds.
    territory.setScale(LUtil::getProp());
    centreOnStage(territory, kMapOffset);
    const Rect map = territory.bounds();
    // Measured from the map's centre and not its top edge, so the columns keep their distance from
    // the middle at any scale. A centre at 320 puts them at 82.
    const double top = std::round(map.centre().y - kColumnsAboveMap);
    // The column's own width is taken off so that its right edge ends 6 short of the map: 300 - 6
    // - 242 = 52 for a map at 300 and a column 242 wide.
    left.setPosition(std::round(map.x - kColumnGap - left.width()), top);
    actions.setPosition(std::round(map.right() + kColumnGap), top);
}

// Expects a player who belongs to a clan, as the number is used directly for the emblem, the
// district and the colour.
void TClanMember::update() {
    const int id = player().clan_id;
    emblem->setTexture(getEmblem(id));
    txt_name->setText(DLang::ui(std::string("txt_clan_player_") + districtOf(id).side));
    txt_name->setColor(DLang::getClanColor(id));
    // The edge contrasts with the clan's colour: white around a dark name, ink around a light one.
    txt_name->setGlow(hasDarkColor(id) ? DLang::WHITE : DLang::INK, kNameEdgeAlpha, kNameEdgeBlur);
    txt_share->setText(shareText(id) + DLang::ui("txt_percent_clan"));
    txt_population->setText(populationText(id) + " " + DLang::ui("txt_population_clan"));
    territory.update();
    actions.update();
    feed->update_attacks();
}

}  // namespace game
