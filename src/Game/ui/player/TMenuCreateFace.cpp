#include "Game/ui/player/TMenuCreateFace.h"

#include "Game/Screen.h"
#include "Game/ui/TPager.h"
#include "Game/ui/character/TCharacter.h"
#include "Game/ui/player/PlayerScreen.h"
#include "Game/views/player/VPlayer.h"

namespace game {

struct TMenuCreateFace::Picker {
    const char* name;
    int MProfile::*id;
    void (MPlayer::*update)(int id);
    size_t (*count)();
};

namespace {

// The mirror and the note follow the barber's counter, which is stretched: their places are shares of the stage.
constexpr Point kMirrorShare{0.25, 0.5}, kNoteShare{0.254, 0.872};
constexpr Rect kGlass{40, 40, 320, 320};
constexpr Point kFigurePlace{116, 88};
constexpr double kFigureScale = 2.55, kNoteWidth = 440, kNoteHeight = 80, kNoteSize = 19;

constexpr double kPanelWidth = 400, kPanelTop = 72, kModeSize = 26, kModeLift = -3;
constexpr double kRowStep = 79;
constexpr Point kRowPicker{244, 40}, kSpecialPicker{200, kPanelTop + 318};
constexpr Rect kOffer{28, kPanelTop + 118, 344, 60}, kOfferDetails{28, kPanelTop + 180, 344, 100};

template <const auto& Records>
size_t countOf() {
    return Records.size();
}

void addModeButton(Sprite& panel, const char* label_key, std::function<void()> onClick) {
    TextToButton& button = panel.add<TextToButton>("menu_player", "btn_editor_1", DLang::ui(label_key));
    button.setX((kPanelWidth - button.width()) / 2);
    button.setTextFormat(DLang::FONT_FGH, kModeSize, DLang::LABEL).setTextPosition(0, kModeLift);
    button.onClick(std::move(onClick));
}

TextToGUI& addParagraph(Sprite& parent, Rect field, const char* font, double size, Color color, const char* key) {
    return parent.add<TextToGUI>({field.x, field.y}, field.width, field.height, font, size, color, Align::Center,
                                 DLang::getText(key));
}

void keepAtShare(Node& node, Point share) {
    onResize(node, [&node, share] {
        centreAt(node, {stage().stageWidth() * share.x, stage().stageHeight() * share.y});
    });
}

}  // namespace

TMenuCreateFace::TMenuCreateFace() {
    addMirror();
    face_foto_container = &addPhotoRobotPanel();
    face_exlusive_container = &addSpecialPanel();
    addPlayerScreenTitle(*this, "txt_menu_face_name");
    keepAtShare(addParagraph(*this, {0, 0, kNoteWidth, kNoteHeight}, DLang::FONT_FGM, kNoteSize, DLang::GRAY,
                             "txt_menu_face_note"),
                kNoteShare);
    add<TReturnButton>([this] { hide(); });
    setVisible(false);
}

void TMenuCreateFace::addMirror() {
    Sprite& face_container = add<Sprite>();
    face_container.setFrame(face_container.add<TPicture>("menu_player", "bg_create_face_2").bounds());
    Quad& character_mask = face_container.add<Quad>({kGlass.x, kGlass.y}, kGlass.width, kGlass.height);
    t_face = &face_container.add<TCharacter>({kFigurePlace.x, kFigurePlace.y, "t_face"});
    t_face->setScale(kFigureScale);
    t_face->setMask(character_mask);
    keepAtShare(face_container, kMirrorShare);
}

Sprite& TMenuCreateFace::addPhotoRobotPanel() {
    static constexpr std::array<std::pair<const char*, Picker>, 4> kRows{{
        {"img_face", {"face_picker", &MProfile::face_id, &MPlayer::update_face, countOf<DConfig::faces>}},
        {"img_eye", {"eye_picker", &MProfile::eye_id, &MPlayer::update_eye, countOf<DConfig::eyes>}},
        {"image_nose", {"nose_picker", &MProfile::nose_id, &MPlayer::update_nose, countOf<DConfig::noses>}},
        {"image_rot", {"rot_picker", &MProfile::rot_id, &MPlayer::update_rot, countOf<DConfig::rots>}},
    }};
    Sprite& panel = add<Sprite>();
    addModeButton(panel, "txt_menu_face_photorobot", [this] { showMode(true); });
    Point row{0, kPanelTop};
    for (const auto& [plate, picker] : kRows) {
        panel.add<TPicture>({row.x, row.y}, "menu_player", plate);
        addPicker(panel, row + kRowPicker, picker);
        row.y += kRowStep;
    }
    keepOnRight(panel);
    return panel;
}

Sprite& TMenuCreateFace::addSpecialPanel() {
    static constexpr Picker kSpecial{"special_picker", &MProfile::exclusive_face_id, &MPlayer::update_face_exclusive,
                                     countOf<DConfig::faces_exclusive>};
    Sprite& panel = add<Sprite>();
    addModeButton(panel, "txt_menu_face_special", [this] { showMode(false); });
    panel.add<TPicture>({0, kPanelTop}, "menu_player", "bg_exlusive");
    addParagraph(panel, kOffer, DLang::FONT_FGH, 23, DLang::YELOW, "txt_menu_face_note_1");
    addParagraph(panel, kOfferDetails, DLang::FONT_FGM, 18, DLang::WHITE, "txt_menu_face_note_2");
    addPicker(panel, kSpecialPicker, kSpecial);
    keepOnRight(panel);
    return panel;
}

void TMenuCreateFace::addPicker(Sprite& panel, Point middle, const Picker& picker) {
    TPager& pager = panel.add<TPager>({middle.x, middle.y, picker.name}, [this, &picker](int id) {
        std::invoke(picker.update, player(), id);
        showCounters();
    });
    pickers_.emplace_back(&picker, &pager);
}

void TMenuCreateFace::show() {
    setVisible(true);
    t_face->init();
    t_face->clear_legs();
    showCounters();
    showMode(player().exclusive_face);
}

void TMenuCreateFace::showMode(bool isSpecial) {
    face_foto_container->setVisible(!isSpecial);
    face_exlusive_container->setVisible(isSpecial);
    player().update_type_face(isSpecial ? "exclusive" : "foto");
}

void TMenuCreateFace::showCounters() {
    for (const auto& [picker, pager] : pickers_) pager->show(player().*picker->id, static_cast<int>(picker->count()));
}

void TMenuCreateFace::hide() {
    setVisible(false);
    GameBase::v_player_menu->hide_face_menu();
    GameBase::v_player_menu->show_player_menu();
    t_face->hide_face_create();
}

}  // namespace game
