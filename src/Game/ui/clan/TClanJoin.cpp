/*
 * Builds two views for a player who has yet to choose a clan. TClanJoin is put together once from
 * kPieces, which feeds the legend, the tappable districts and the letters on them, and it reports
 * taps through the two callbacks it is given. TClanInfo is a window that starts hidden; its
 * update() fills in the prices and shares but does not open it, so showing it is left to the
 * owner.
 */
#include "Game/ui/clan/TClanJoin.h"

#include "Game/Screen.h"
#include "Game/utils/ui/TImage.h"
#include "Game/utils/ui/TextToClick.h"

namespace game {
namespace {

constexpr Point kHeadlinePlace{385, 152}, kInvitationPlace{22, 152}, kMapPlace{385.45, 246.95};
constexpr Rect kHeadline{20, 12, 550, 58}, kSlogan{24, 26, 302, 40}, kInvitation{30, 70, 290, 176};
constexpr Point kInfoLinkMiddle{175, 272}, kInfoLinkSize{280, 40};
constexpr Rect kFirstLegend{92, 316, 226, 40};
constexpr double kLegendStep = 48, kLetterSize = 95, kLetterField = 130;

// One row describes a district everywhere it appears: legend is its text colour in the list,
// letter its mark on the map, and place the corner of its picture in this view's coordinates, not
// the map's.
struct Piece {
    int clan_id;
    Color legend;
    const char* letter;
    Point place;
};

// From the bottom of the stack, and from the top of the legend.
constexpr Piece kPieces[] = {{kSouth, 0x94D48F, "S", {457.95, 379}},
                             {kWest, 0xFFD380, "W", {390.45, 284}},
                             {kEast, 0xD280F5, "E", {564.45, 315.95}},
                             {kNorth, 0x99B3FF, "N", {462.95, 253}}};

constexpr Rect kInfoHeadline{50, 40, 760, 60}, kInfoNote{376, 416, 438, 96};
constexpr Point kInfoMapPlace{376, 122}, kFirstPriceRow{48, 118};
constexpr Rect kRowName{126, 0, 90, 90}, kRowPrice{216, 0, 100, 90};
constexpr double kRowStep = 98, kRowEmblemScale = 0.6;

}  // namespace

// onPick stays a reference because every district needs its own copy, while onInfo has a single
// user and is moved along to it.
TClanJoin::TClanJoin(const std::function<void(int)>& onPick, std::function<void()> onInfo) {
    setFrame(kDesignFrame);
    auto& headline = add<Sprite>({kHeadlinePlace.x, kHeadlinePlace.y});
    headline.add<TPicture>("clan", "bg_desc");
    addProse(headline, kHeadline, 22, "txt_clan_desc_1");
    addInvitation(std::move(onInfo));
    addDistricts(onPick);
    keepCentred(*this);
}

void TClanJoin::addInvitation(std::function<void()> onInfo) {
    auto& panel = add<Sprite>({kInvitationPlace.x, kInvitationPlace.y});
    panel.add<TPicture>("clan", "bg_not_clan_left");
    addLabel(panel, kSlogan, 26, DLang::ui("txt_clan_desc_2")).setOutline();
    addProse(panel, kInvitation, 19, "txt_clan_desc_3");
    panel.add<TextToClick>({kInfoLinkMiddle.x, kInfoLinkMiddle.y},
                           std::make_unique<TextToGUI>(kInfoLinkSize.x, kInfoLinkSize.y, DLang::FONT_FGH, 20,
                                                       DLang::GRAY, Align::Center, DLang::ui("txt_clan_info")),
                           std::move(onInfo));
    // The lines stand at y 316, 364, 412 and 460, in the order of kPieces. Reordering that table
    // for the sake of overlap would also reorder this legend.
    double y = kFirstLegend.y;
    for (const Piece& piece : kPieces) {
        panel.add<TextToGUI>({kFirstLegend.x, y}, kFirstLegend.width, kFirstLegend.height, DLang::FONT_FGH, 19,
                             piece.legend, Align::Left,
                             DLang::ui(std::string("txt_clan_") + districtOf(piece.clan_id).side));
        y += kLegendStep;
    }
}

void TClanJoin::addDistricts(const std::function<void(int)>& onPick) {
    add<TPicture>({kMapPlace.x, kMapPlace.y}, "clan", "bg_clan_but");
    for (const Piece& piece : kPieces) {
        const Texture land = Assets::getTexture("clan", std::string("btn_") + districtOf(piece.clan_id).side);
        // bind_front stores a copy of onPick together with the clan's number, so the handler stays
        // valid after the constructor's reference is gone.
        add<TImage>({piece.place.x, piece.place.y}, land).onTouchEnded(*this, std::bind_front(onPick, piece.clan_id));
    }
    // The letters get a pass of their own after all the districts are down. In a single loop a
    // later district could cover the letter of an earlier one.
    for (const Piece& piece : kPieces) {
        auto& letter = add<TextToGUI>(kLetterField, kLetterField, DLang::FONT_FGM, kLetterSize, DLang::WHITE,
                                      Align::Center, piece.letter);
        // Without this a tap on the letter would stop there and not reach the district beneath it.
        letter.setItalic().setOutline().setTouchable(false);
        // The middle of a district is measured from the map's corner, so the map's place is added
        // to bring it into this view.
        centreAt(letter, kMapPlace + districtOf(piece.clan_id).middle);
    }
}

TClanInfo::TClanInfo() {
    add<TVeil>();
    auto& panel = keepCentred(add<TPanel>());
    addLabel(panel, kInfoHeadline, 28, DLang::ui("txt_clan_info_desc_1")).setOutline();
    for (int id : kClanIds) {
        // Rows are placed by clan number, which counts from 1: clan 1 lies at y 118 and clan 4 at
        // 118 + 3 * 98 = 412.
        auto& row =
            panel.add<Sprite>({kFirstPriceRow.x, kFirstPriceRow.y + (id - 1) * kRowStep, numbered("price_", id)});
        row.add<Image>(getEmblem(id)).setScale(kRowEmblemScale);
        addLabel(row, kRowName, 26, DLang::getClanName(id) + ":");
        // Only the field is made here; the price is written by update().
        txt_price[id] = &addFigure(row, kRowPrice, 32);
    }
    territory = &panel.add<TClanTerritory>({kInfoMapPlace.x, kInfoMapPlace.y}, DLang::getClanName);
    addProse(panel, kInfoNote, 20, "txt_clan_info_desc_2");
    panel.addCloseButton([this] { setVisible(false); });
    setVisible(false);
}

// To be called before the window is shown, because the constructor sets neither prices nor shares.
// Prices are worked out afresh on each call.
void TClanInfo::update() {
    territory->update();
    for (int id : kClanIds) txt_price[id]->setText(moneyText(joiningPrice(id)));
}

}  // namespace game
