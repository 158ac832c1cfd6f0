/*
 * Edits the player's face through Picker records, which tie a pager's two arrows to a profile
 * field, its updater and the length of its list. An arrow calls a public Prev or Next method,
 * which lands in step(); that asks the pager for the next id, passes it to the player and
 * refreshes the counters. Two panels take turns on the right, swapped by showMode(), which also
 * tells the player which kind of face to wear. The screen is built hidden, and show() brings it up
 * to date.
 */
#include "Game/ui/player/TMenuCreateFace.h"

#include "Game/Screen.h"
#include "Game/ui/TPager.h"
#include "Game/ui/character/TCharacter.h"
#include "Game/ui/player/PlayerScreen.h"
#include "Game/views/player/VPlayer.h"

namespace game {

// One record of the table behind the pickers. It holds pointers to members and functions, so
// step() and showCounters() need no separate case for eyes, noses and the rest; `id` is read from,
// and `update` called on, the same player().
struct TMenuCreateFace::Picker {
    const char *name, *counter;
    int MProfile::*id;
    void (MPlayer::*update)(int id);
    size_t (*count)();
    void (TMenuCreateFace::*onPrev)();
    void (TMenuCreateFace::*onNext)();
};

namespace {

// The mirror and the note follow the barber's counter, which is stretched: their places are shares of the stage.
constexpr Point kMirrorShare{0.25, 0.5}, kNoteShare{0.254, 0.872};
// In the mirror's own coordinates, like the figure's place: the glass runs from 40 to 360 both
// ways, and the figure is cut off beyond it.
constexpr Rect kGlass{40, 40, 320, 320};
constexpr Point kFigurePlace{116, 88};
constexpr double kFigureScale = 2.55, kNoteWidth = 440, kNoteHeight = 80, kNoteSize = 19;

constexpr double kPanelWidth = 400, kPanelTop = 72, kModeSize = 26, kModeLift = -3;
constexpr double kRowStep = 79;
constexpr Point kRowPicker{244, 40}, kSpecialPicker{200, kPanelTop + 318};
constexpr Rect kOffer{28, kPanelTop + 118, 344, 60}, kOfferDetails{28, kPanelTop + 180, 344, 100};
// The example lies over the panel's body; its button hangs under the panel.
constexpr Point kExamplePlace{30, kPanelTop + 36}, kExampleCloseCentre{354, kPanelTop + 46};
constexpr double kExampleButtonY = kPanelTop + 382, kExampleLabelSize = 22;

// Makes a plain function for a given list, which a constexpr Picker can hold; the size is read
// when it is called, not when the table is built.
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

// Shares hold the spot as the window changes shape: on a stage of 1000 by 600 the mirror's centre
// lies at 250, 300 and the note's at 254, 523.2.
void keepAtShare(Node& node, Point share) {
    onResize(node, [&node, share] {
        centreAt(node, {stage().stageWidth() * share.x, stage().stageHeight() * share.y});
    });
}

}  // namespace

TMenuCreateFace::TMenuCreateFace() {
    addMirror();
    // The photo panel goes first, since its four pickers must take places 0 to 3 in pickers_ and
    // the special one place 4, as PickerId counts them.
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
    // Static, because pickers_ and the pagers' callbacks keep the addresses of these records after
    // the method returns. Their order must be that of PickerId.
    static constexpr std::array<std::pair<const char*, Picker>, 4> kRows{{
        {"img_face",
         {"face_picker", "txt_face_position", &MProfile::face_id, &MPlayer::update_face, countOf<DConfig::faces>,
          &TMenuCreateFace::onFacePrev, &TMenuCreateFace::onFaceNext}},
        {"img_eye",
         {"eye_picker", "txt_eye_position", &MProfile::eye_id, &MPlayer::update_eye, countOf<DConfig::eyes>,
          &TMenuCreateFace::onEyePrev, &TMenuCreateFace::onEyeNext}},
        {"image_nose",
         {"nose_picker", "txt_nose_position", &MProfile::nose_id, &MPlayer::update_nose, countOf<DConfig::noses>,
          &TMenuCreateFace::onNosePrev, &TMenuCreateFace::onNoseNext}},
        {"image_rot",
         {"rot_picker", "txt_rot_position", &MProfile::rot_id, &MPlayer::update_rot, countOf<DConfig::rots>,
          &TMenuCreateFace::onRotPrev, &TMenuCreateFace::onRotNext}},
    }};
    Sprite& panel = add<Sprite>();
    addModeButton(panel, "txt_menu_face_photorobot", [this] { onShowFaceSpec(); });
    // The rows start at 72, 151, 230 and 309, and their pickers are centred 40 lower, at 112, 191,
    // 270 and 349.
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
    static constexpr Picker kSpecial{"special_picker",
                                     "txt_exlusive_postion",
                                     &MProfile::exclusive_face_id,
                                     &MPlayer::update_face_exclusive,
                                     countOf<DConfig::faces_exclusive>,
                                     &TMenuCreateFace::onExclusiveFacePrev,
                                     &TMenuCreateFace::onExclusiveFaceNext};
    Sprite& panel = add<Sprite>();
    addModeButton(panel, "txt_menu_face_special", [this] { onShowFaceFoto(); });
    panel.add<TPicture>({0, kPanelTop}, "menu_player", "bg_exlusive");
    // Set before addExample(), which ends in showExample() and uses it.
    special_body = &panel.add<Sprite>();
    addParagraph(*special_body, kOffer, DLang::FONT_FGH, 23, DLang::YELOW, "txt_menu_face_note_1");
    addParagraph(*special_body, kOfferDetails, DLang::FONT_FGM, 18, DLang::WHITE, "txt_menu_face_note_2");
    addPicker(*special_body, kSpecialPicker, kSpecial);
    addExample(panel);
    keepOnRight(panel);
    return panel;
}

// Hidden, the example and its close button still count in the panel's size, and so in its place.
void TMenuCreateFace::addExample(Sprite& panel) {
    TextToButton& example =
        panel.add<TextToButton>({0, kExampleButtonY}, "menu_player", "img_example", DLang::ui("txt_menu_face_example"));
    example.setX((kPanelWidth - example.width()) / 2);
    example.setTextFormat(DLang::FONT_FGH, kExampleLabelSize, DLang::LABEL).setTextPosition(0, kModeLift);
    example.onClick([this] { onShowExample(); });
    btn_example = &example;
    bg_example = &panel.add<TPicture>({kExamplePlace.x, kExamplePlace.y}, "menu_player", "bg_zuv");
    auto& close = panel.add<TextToButton>("menu_bg", "btn_close").onClick([this] { onCloseExample(); });
    centreAt(close, kExampleCloseCentre);
    btn_close_example = &close;
    showExample(false);
}

void TMenuCreateFace::addPicker(Sprite& panel, Point middle, const Picker& picker) {
    TPager& pager = panel.add<TPager>(
        At{middle.x, middle.y, picker.name}, [this, &picker] { (this->*picker.onPrev)(); },
        [this, &picker] { (this->*picker.onNext)(); }, picker.counter);
    pickers_.emplace_back(&picker, &pager);
}

// The pager reads the player's id back, so its counter is current, and at either end nothing happens at all.
void TMenuCreateFace::step(PickerId id, int step) {
    const auto [picker, pager] = pickers_.at(id);
    const std::optional<int> next = pager->stepped(step);
    if (!next) return;
    std::invoke(picker->update, player(), *next);
    showCounters();
}

// Rereads the ids on each opening, since the player may have changed while the screen was hidden.
// The stored mode goes through showMode(), so the matching panel is chosen and the mode is sent to
// the player once more.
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
    // An example left open is closed by a change of mode, and so also by the next show().
    showExample(false);
    player().update_type_face(isSpecial ? "exclusive" : "foto");
}

// The example leaves the foot of the special picker and an edge of the offer uncovered, so the body beneath it is put
// away while it shows.
void TMenuCreateFace::showExample(bool isShown) {
    bg_example->setVisible(isShown);
    btn_close_example->setVisible(isShown);
    special_body->setVisible(!isShown);
}

void TMenuCreateFace::showCounters() {
    // `->` binds tighter than `.*`, so the member pointer is taken from the record first and then
    // applied to the player.
    for (const auto& [picker, pager] : pickers_) pager->show(player().*picker->id, static_cast<int>(picker->count()));
}

// The reverse of TMenuPlayer::onFace(). Nothing is saved here, as step() and showMode() pass their
// changes to the player at once.
void TMenuCreateFace::hide() {
    setVisible(false);
    GameBase::v_player_menu->hide_face_menu();
    GameBase::v_player_menu->show_player_menu();
    t_face->hide_face_create();
}

}  // namespace game
