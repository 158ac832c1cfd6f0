/*
 * Builds a tab from its type's entry in a fixed table and switches it between open and closed. The
 * cool-down gets the type's length and the player's stamp, and reports the seconds left to
 * showOpen(), which sets isOn, the shade and the description together. Until that first report the
 * tab looks open while isOn is false.
 */
#include "Game/ui/menu_life/TWorkTab.h"

#include <map>

#include "Game/Screen.h"

namespace game {
namespace {

constexpr double kTitleHeight = 40, kButtonY = 46, kDescriptionY = 214, kDescriptionHeight = 76;
constexpr double kTextMargin = 6, kClosedShade = 0.5;

}  // namespace

struct TWorkTab::Kind {
    const char *picture, *title, *whenOpen;
    // The clan and site types leave this and the cool-down at their defaults. They have no closed
    // text, so they must not be closed.
    const char* whenClosed = nullptr;
    int cooldown = 0;
};

const TWorkTab::Kind& TWorkTab::kindOf(const std::string& type) {
    // The table is static, so the reference that a tab keeps stays valid. An unknown type throws
    // std::out_of_range.
    static const std::map<std::string, Kind> kinds{
        {"work", {"btn_works", "txt_work", "txt_work_desc", "txt_work_desc_off", DConfig::tm_work_reset}},
        {"gym", {"btn_gym", "txt_gym", "txt_gym_desc", "txt_gym_off", DConfig::tm_gym_reset}},
        {"clan", {"btn_clan", "txt_clan", "txt_clan_desc"}},
        {"site", {"btn_site", "txt_site", "txt_site_desc"}},
        {"brake", {"btn_brake", "txt_brake", "txt_brake_desc", "txt_brake_desc", DConfig::tm_breik_reset}},
    };
    return kinds.at(type);
}

// kind_ has to be declared before tm_reset, whose set-up reads the cool-down from it. Zero seconds
// left already counts as open.
TWorkTab::TWorkTab(const std::string& type, std::function<void()> onClick)
    : kind_(kindOf(type)),
      tm_reset(
          *this, kind_.cooldown, [type] { return player().getTimeLife(type); },
          [this](int second_time) { showOpen(second_time <= 0); }) {
    add<TextToGUI>(kWidth, kTitleHeight, DLang::FONT_FGH, 26, DLang::YELOW, Align::Center, DLang::ui(kind_.title))
        .setOutline();
    TextToButton& btn = add<TextToButton>("menu_work", kind_.picture).onClick(std::move(onClick));
    btn.setPosition((kWidth - btn.width()) / 2, kButtonY);
    bg_close = &add<Quad>({btn.x(), btn.y()}, btn.width(), btn.height(), DLang::BLACK, kClosedShade);
    txt_desc = &add<TextToGUI>({kTextMargin, kDescriptionY}, kWidth - 2 * kTextMargin, kDescriptionHeight,
                               DLang::FONT_FGM, 18, DLang::WHITE, Align::Center, "")
                    .alignTop();
    showOpen(true);
    isOn = false;
}

// The shade lies over the button, and so takes its taps.
void TWorkTab::showOpen(bool isOpen) {
    isOn = isOpen;
    bg_close->setVisible(!isOpen);
    txt_desc->setText(DLang::ui(isOpen ? kind_.whenOpen : kind_.whenClosed));
}

}  // namespace game
