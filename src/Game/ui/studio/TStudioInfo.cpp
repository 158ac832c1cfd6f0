/*
 * Lays out a static page once, in the constructor: a two-column table on the right and three
 * bulleted notes on the left. The texts come from numbered language keys, so the counts of notes
 * and rows must match the keys that exist.
 */
#include "Game/ui/studio/TStudioInfo.h"

#include "Game/Screen.h"
#include "Game/ui/studio/StudioText.h"

namespace game {
namespace {

using enum StudioText::Weight;

constexpr int kNotes = 3, kRows = 6;
constexpr double kNoteStep = 138, kRowStep = 54;
constexpr Point kFirstBullet{38, 96}, kTable{440, 86};
constexpr StudioText kNote{{88, 102, 336, 124}, 21, DLang::WHITE, Medium, Align::Left};

struct Column {
    const char *headKey, *cellKey;
    double x;
};
// Each cellKey is completed with a row number from 1 to 6, as in txt_time_1 to txt_time_6.
constexpr Column kColumns[] = {{"txt_friend_desc", "txt_friend_count_", 450}, {"txt_time_rec_desc", "txt_time_", 634}};
constexpr StudioText kHead{{0, 106, 176, 52}, 20, DLang::INK, Heavy}, kCell{{0, 162, 176, kRowStep}, 20, DLang::INK};

}  // namespace

TStudioInfo::TStudioInfo() {
    addTable();
    addNotes();
}

void TStudioInfo::addNotes() {
    for (int note = 0; note < kNotes; ++note) {
        // The bullet and its note move down by the same amount, which keeps them level: the
        // bullets lie at y 96, 234 and 372.
        const double drop = note * kNoteStep;
        add<TPicture>(At::point(kFirstBullet + Point{0, drop}), "studio", "bg_desc_point");
        kNote.lowered(drop).addTo(*this, DLang::ui(numbered("txt_sup_desc_", note + 1))).alignTop();
    }
}

void TStudioInfo::addTable() {
    add<TPicture>(At::point(kTable), "studio", "bg_sup");
    for (const Column& column : kColumns) {
        // The heading and cell looks leave x at 0; the column supplies it afterwards, so one look
        // serves both columns.
        kHead.addTo(*this, DLang::ui(column.headKey)).setX(column.x);
        for (int row = 0; row < kRows; ++row)
            kCell.lowered(row * kRowStep).addTo(*this, DLang::ui(numbered(column.cellKey, row + 1))).setX(column.x);
    }
}

}  // namespace game
