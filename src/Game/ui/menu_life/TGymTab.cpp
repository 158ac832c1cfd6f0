/*
 * Lays out one row of the start panel in fixed columns and hands the row's level id to the window
 * when its button is clicked.
 */
#include "Game/ui/menu_life/TGymTab.h"

#include "Game/Screen.h"
#include "Game/ui/menu_life/TGym.h"

namespace game {
namespace {

// The paper strip and the tag under the reps are part of the panel's picture.
struct Column {
    double x, width;
    Color color;
};
// The columns must not overlap: the weight spans 132 to 220, the reps 226 to 280 and the unit 284
// to 390, just short of the button at 398.
constexpr Column kWeight{132, 88, DLang::BLACK}, kReps{226, 54, DLang::WHITE}, kUnit{284, 106, DLang::BLACK};
constexpr double kHeight = 78, kFontSize = 25, kLabelLift = -3;
constexpr Point kButtonPlace{398, 10};

}  // namespace

TGymTab::TGymTab(TGym& win, int id, int weight, int reps) {
    const auto write = [this](const Column& column, const std::string& text) {
        add<TextToGUI>({column.x, 0}, column.width, kHeight, DLang::FONT_FGH, kFontSize, column.color, Align::Center,
                       text);
    };
    write(kWeight, std::to_string(weight) + DLang::ui("txt_gym_weight"));
    write(kReps, std::to_string(reps));
    write(kUnit, DLang::ui("txt_gym_resume"));
    // The click keeps a reference to the window, which therefore has to outlive the row.
    add<TextToButton>({kButtonPlace.x, kButtonPlace.y}, "menu_work_3", "btn_start", DLang::ui("txt_gym_start"))
        .setTextFormat(DLang::FONT_FGH, kFontSize, DLang::LABEL)
        .setTextPosition(0, kLabelLift)
        .onClick([&win, id] { win.start(id); });
}

}  // namespace game
