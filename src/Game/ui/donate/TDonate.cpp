/*
 * Adds one offer row to the window that the base class builds: a black strip, the offer, an equals
 * sign, the amount and a button that asks the ads controller for a rewarded video. Nothing here
 * changes the player's money, so the amount on the row is only text. Pressing the button leaves
 * the window open.
 */
#include "Game/ui/donate/TDonate.h"

#include "Game/Screen.h"
#include "Game/models/MAdMob.h"
#include "Game/utils/ui/TextSlot.h"

namespace game {
namespace {

constexpr Rect kRow{38, 312, 784, 96};
constexpr double kRowAlpha = 0.5;
constexpr TextSlot kNote{{322, 412, 500, 30}, DLang::FONT_FGM, 18, DLang::YELOW, Align::Right};

// Within the row.
constexpr TextSlot kOffer{{24, 0, 310, kRow.height}, DLang::FONT_FGH, 42, DLang::WHITE};
constexpr TextSlot kEquals{{340, 0, 50, kRow.height}, DLang::FONT_FGH, 42, DLang::GRAY};
constexpr TextSlot kAmount{{396, 0, 140, kRow.height}, DLang::FONT_FGH, 56, DLang::GOLD};
constexpr Point kButtonPlace{570, 18}, kLabelShift{20, -3};

class TItemDonate : public Sprite {
public:
    TItemDonate(const std::string& offer, const std::string& amount) {
        kOffer.addTo(*this, offer);
        kEquals.addTo(*this, "=");
        kAmount.addTo(*this, amount);
        add<TextToButton>({kButtonPlace.x, kButtonPlace.y}, "menu_bg", "btn_donate", DLang::ui("txt_donate_watch"))
            .setTextFormat(DLang::FONT_FGH, 24, DLang::INK)
            .setTextPosition(kLabelShift.x, kLabelShift.y)
            .onClick([] { GameBase::m_admob->onShowReward(); });
    }
};

}  // namespace

TDonate::TDonate() : TDonateWindow("bg_donate", "txt_donate_name", "txt_donate_desc") {
    // Added before the row, so that it lies beneath the texts; the alpha belongs to this strip
    // alone and leaves them opaque.
    panel->add<Quad>({kRow.x, kRow.y}, kRow.width, kRow.height, DLang::BLACK, kRowAlpha);
    panel->add<TItemDonate>({kRow.x, kRow.y}, "ЗА РЕКЛАМУ", "30$");
    kNote.addTo(*panel, DLang::ui("txt_donate_respect"));
}

}  // namespace game
