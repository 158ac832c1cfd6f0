/*
 * Lays out the end of a battle from the reward and fails it is given. It computes no reward
 * itself: the constructor formats each value, addRow pairs it with the label, name and colour at
 * the same index of a table, and the button below passes the tap to the caller's callback.
 */
#include "Game/ui/club/TClubResult.h"

#include "Game/Screen.h"

namespace game {
namespace {

constexpr double kPictureX = 5;  // the quiz panel's ink edge stays
constexpr Rect kVerdict{32, 42, 310, 100};
constexpr double kValueSize = 27, kLabelSize = 19, kCloseSize = 21;
constexpr double kFirstRowY = 174, kRowPitch = 60, kRowHeight = 44;
constexpr double kLabelX = 90, kLabelWidth = 100, kValueX = 208, kValueWidth = 120;
constexpr Point kClose{102, 442};
constexpr double kCloseLabelLift = -5;
constexpr double kShadowAlpha = 0.6, kShadowBlur = 0.2, kShadowDistance = 1;

// The label is the key of the text on the left; the name goes to the field that holds the value.
struct Row {
    const char *label, *name;
    Color color;
};
// The order is the order on screen, and the constructor's calls to addRow rely on it: money,
// respect, fans, fails.
constexpr auto kRows = std::to_array<Row>({{"txt_gonorar", "txt_money_count", 0xFFCC00},
                                           {"txt_room_respect", "txt_respect_count", 0xCCCCCC},
                                           {"txt_room_fan", "txt_fans_count", 0x6633FF},
                                           {"txt_club_fail", "txt_fail_count", 0xCC0000}});

}  // namespace

TClubResult::TClubResult(const ClubReward& reward, int fails, std::function<void()> onClose) {
    add<TPicture>({kPictureX, 0}, "club", "img_level");
    add<TextToGUI>({kVerdict.x, kVerdict.y, "txt_result"}, kVerdict.width, kVerdict.height, DLang::FONT_FGH, kValueSize,
                   DLang::GOLD, Align::Center, DLang::ui(clubVerdictKey(fails)))
        .setOutline();
    // Money carries its sign behind the number and respect and fans a plus before it, while the
    // fails stand bare.
    addRow(0, std::to_string(reward.money) + "$");
    addRow(1, numbered("+", reward.respect));
    addRow(2, numbered("+", reward.fans));
    addRow(3, std::to_string(fails));
    add<TextToButton>({kClose.x, kClose.y}, "club", "btn_close_club", DLang::ui("txt_club_closed"))
        .setTextFormat(DLang::FONT_FGM, kCloseSize, DLang::BLACK)
        .setTextPosition(0, kCloseLabelLift)
        .onClick(std::move(onClose));
}

void TClubResult::addRow(int index, const std::string& value) {
    // An index beyond the table makes at() throw instead of reading past its end.
    const Row& row = kRows.at(index);
    // Row 3, the last, starts at 174 + 3 * 60 = 354 and ends at 398, which leaves it clear of the
    // button at 442.
    const double y = kFirstRowY + index * kRowPitch;
    add<TextToGUI>({kLabelX, y}, kLabelWidth, kRowHeight, DLang::FONT_FGM, kLabelSize, DLang::BLACK, Align::Left,
                   DLang::ui(row.label));
    add<TextToGUI>({kValueX, y, row.name}, kValueWidth, kRowHeight, DLang::FONT_FGH, kValueSize, row.color, Align::Left,
                   value)
        .setShadow(kShadowAlpha, kShadowBlur, kShadowDistance);
}

}  // namespace game
