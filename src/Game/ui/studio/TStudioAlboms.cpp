/*
 * Shows the player's albums as a fixed list of ten rows, filled from the top, with the remaining
 * rows marked as free. The frame around the rows is built once, while the rows themselves are made
 * anew at each opening, so albums added in between appear.
 */
#include "Game/ui/studio/TStudioAlboms.h"

#include "Game/Screen.h"
#include "Game/ui/studio/StudioText.h"

namespace game {
namespace {

constexpr Rect kFrame{0, -66, 860, 626};
constexpr Point kShift{0, -25};

// The shelf's case and what stands on it reach beyond its rows, which begin at kFirstRow.
constexpr Point kRack{26, 2}, kFirstRow{60, 76}, kQualityInRow{548, 0};
// The list does not scroll: an eleventh album gets no row.
constexpr int kRows = 10;
constexpr StudioText kRowText{{0, 0, 536, 40}, 22, DLang::WHITE, StudioText::Weight::Medium, Align::Left};
constexpr StudioText kNote{{40, 490, 780, 36}, 19, DLang::GRAY};
constexpr double kFreeRowAlpha = 0.4;

}  // namespace

TAlbom::TAlbom() {
    kRowText.addTo(*this, DLang::ui("txt_albom_empty")).setAlpha(kFreeRowAlpha);
    add<TPicture>(At::point(kQualityInRow), "studio", "bg_albom_quality");
}

TAlbom::TAlbom(int number, const MAlbom& albom) {
    // The number and the quotation marks are passed apart from the name, giving a row such as 1.
    // "Name".
    kRowText.addNameTo(*this).showName(albom.name, std::to_string(number) + ". \"", "\"");
    add<TPicture>(At::point(kQualityInRow), "studio", numbered("bg_albom_quality_", albom.quality));
}

TStudioAlboms::TStudioAlboms() : TStudioWindow({kFrame, kShift}) {
    panel.add<TPicture>(At::point(kRack), "studio", "bg_player_alboms");
    rows_ = &panel.add<Sprite>(At::point(kFirstRow));
    panel.addTitle(DLang::ui("txt_alboms"));
    kNote.addTo(panel, DLang::ui("txt_player_desc_alb"));
    panel.addCloseButton([this] { onHideAlb(); });
}

void TStudioAlboms::show_player_alb() {
    setVisible(true);
    rows_->dropChildren();
    const std::vector<MAlbom>& alboms = player().alboms;
    for (int row = 0; row < kRows; ++row) {
        TAlbom& added = row < std::ssize(alboms) ? rows_->add<TAlbom>(row + 1, alboms[row]) : rows_->add<TAlbom>();
        // Rows follow each other at the height of their text field, 40, so the tenth lies at 360
        // within rows_.
        added.setY(row * kRowText.field.height);
    }
}

}  // namespace game
