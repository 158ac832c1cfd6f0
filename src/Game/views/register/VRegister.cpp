/*
 * Builds the window where a nickname is typed and passes the text to the controller when the save
 * button is pressed. The constructor makes just a hidden, empty layer, which initView has to fill
 * once before show is of use.
 */
#include "Game/views/register/VRegister.h"

#include "Game/Screen.h"
#include "Game/controllers/CRegister.h"

namespace game {
namespace {

constexpr double kMargin = 30, kTitleY = 38, kPromptY = 108, kHintY = 214, kButtonY = 294, kLineHeight = 40;
constexpr double kInputWidth = 372, kInputHeight = 44;

}  // namespace

VRegister::VRegister() : main_container(GameBase::core->add<Sprite>()) { main_container.setVisible(false); }

void VRegister::initView() {
    // The picture comes first: it lies beneath the rest, and its bounds give the lines their width
    // and the other parts their centre.
    const Rect window = main_container.add<TPicture>("register", "bg").bounds();
    const auto addLine = [&](double y, const char* font, double size, Color color, const char* key) -> TextToGUI& {
        // The line runs from margin to margin: a window 500 wide gives a box of 440 that starts at
        // 30.
        return main_container.add<TextToGUI>({kMargin, y}, window.width - 2 * kMargin, kLineHeight, font, size, color,
                                             Align::Center, DLang::ui(key));
    };
    centreAt(main_container.add<TPicture>("register", "bg_login"), window.centre());
    addLine(kTitleY, DLang::FONT_FGH, 32, DLang::YELOW, "txt_register_name").setOutline();
    addLine(kPromptY, DLang::FONT_FGM, 24, DLang::WHITE, "txt_create_name");
    txt_login = &main_container.add<TextInputToGUI>({0, 0, "txt_login"}, kInputWidth, kInputHeight, DLang::FONT_FGH, 26,
                                                    Align::Center, DLang::BLACK, MPlayer::kLongestLogin,
                                                    DLang::ui("txt_start_name"));
    centreAt(*txt_login, window.centre());
    addLine(kHintY, DLang::FONT_FGM, 17, DLang::GRAY, "txt_security_register");

    TextToButton& btn_save = main_container.add<TextToButton>("register", "btn_save", DLang::ui("txt_save"));
    // The format must come before the position, which acts on the label that the format creates.
    btn_save.setTextFormat(DLang::FONT_FGH, 26, DLang::LABEL).setTextPosition(0, -3).onClick([this] { onSave(); });
    centreAt(btn_save, {window.centre().x, kButtonY});
    keepCentred(main_container);
}

void VRegister::onSave() {
    // Hidden before the controller is called, so that if the controller shows the window again,
    // this line does not undo it.
    main_container.setVisible(false);
    GameBase::c_register->onRegister(txt_login->text());
}

}  // namespace game
