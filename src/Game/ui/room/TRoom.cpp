/*
 * Builds the room's whole display once, hidden, and then refills it each time the room is opened.
 * Both ways in, show for the player's own room and show_player for a visited one, go through open,
 * which sets the mode and the visibility of the parts that belong to the owner, and then through
 * fill, which writes the profile's data. The mode is kept in isMainPlayer, which decides on
 * leaving whether the rating must come back. Sizes and places are worked out apart from the data,
 * in layOut, which runs on a resize and again when a visitor's avatar is added.
 */
#include "Game/ui/room/TRoom.h"

#include "Game/Screen.h"
#include "Game/controllers/APPController.h"
#include "Game/ui/character/TCharacter.h"
#include "Game/ui/room/TRoomAppartament.h"
#include "Game/ui/room/TRoomClan.h"
#include "Game/utils/LUtil.h"
#include "Game/views/raiting/VRaiting.h"

namespace game {
namespace {

constexpr double kMargin = 14, kTotalsY = 70, kAvatarExtraScale = 0.2, kAvatarDrop = 50;
constexpr double kWallLabelSize = 22;
constexpr Point kWallLabelShift{24, -3}, kEmblemPlace{356, -1};
// Serves both as the backdrop before a room is opened and as the fallback for a wall id that the
// configuration does not know.
constexpr int kFirstWall = 1;

// The studio panel: the slots in rows, and beneath them the albums in two columns.
constexpr std::array kSlotKinds{"scratcher", "micro", "miksher", "sound_card", "bitmashine", "sintezator"};
constexpr int kSlotsInRow = 3;
constexpr Point kFirstSlot{18, 20}, kSlotStep{130, 106}, kAlbomsPlace{20, 274}, kAlbomsTitlePlace{22, 236};
constexpr size_t kAlbomsInColumn = 5;
constexpr Rect kAlbomRow{32, 282, 176, 25};
// The step is the row width of 176 plus a gap of 8, so the second column starts at 32 + 184 = 216.
constexpr double kColumnStep = 184, kAlbomSize = 18;

// The scale is set first, since the position is worked out from the width and height that result
// from it.
void placeAvatar(TCharacter& avatar) {
    avatar.setScale(LUtil::getProp() + kAvatarExtraScale);
    avatar.setPosition(avatar.width() / 2, (stage().stageHeight() - avatar.height()) / 2 + kAvatarDrop);
}

// A container that measures as its backdrop does.
Sprite& addPanel(Sprite& parent, const char* backdrop) {
    Sprite& panel = parent.add<Sprite>();
    // The frame is taken from the backdrop alone, so labels and pictures added later do not shift
    // the panel when layOut centres it by its width.
    panel.setFrame(panel.add<TPicture>("room", backdrop).bounds());
    return panel;
}

}  // namespace

// The children are added from back to front: the wall first, the shop last. The visitor's avatar
// is not built here, as it exists only during a visit.
TRoom::TRoom() {
    setName("room");
    setVisible(false);
    bg_wall = &add<TBackground>("wall", numbered("bg_", kFirstWall));
    buildStudio();
    buildNameStrip();
    buildTotals();
    buildButtons();
    t_character = &add<TCharacter>(At{0, 0, "t_character"});
    t_character->init();
    buildShop();
    onResize(*this, [this] { layOut(); });
}

TextToGUI& TRoom::addLine(Sprite& parent, const Line& line) {
    TextToGUI& text =
        parent.add<TextToGUI>({line.box.x, line.box.y, line.name}, line.box.width, line.box.height, DLang::FONT_FGH,
                              line.size, line.color, line.align, line.key ? DLang::ui(line.key) : "");
    // A keyed line has its final text from the start, while one without a key begins empty and
    // gets numbers whose length is not known yet.
    if (!line.key) text.setAutoSize(AutoSize::Shrink);
    return text;
}

TNameLine& TRoom::addName(Sprite& parent, const Line& line) {
    return parent.add<TNameLine>({line.box.x, line.box.y, line.name}, line.box.width, line.box.height, DLang::FONT_FGH,
                                 line.size, line.color, line.align);
}

void TRoom::buildStudio() {
    Sprite& studio = *(studio_container = &addPanel(*this, "bg_studio"));
    studio.add<TPicture>({kAlbomsTitlePlace.x, kAlbomsTitlePlace.y}, "room", "albom_name_panel");
    studio.add<TPicture>({kAlbomsPlace.x, kAlbomsPlace.y}, "room", "bg_alboms");
    addLine(studio, {"txt_albom_name", {76, 240, 150, 32}, 21, DLang::WHITE, Align::Left, "txt_room_alboms"});
    // The slots fill row by row. For i = 4, "bitmashine", the column is 1 and the row is 1, which
    // gives x = 18 + 130 = 148 and y = 20 + 106 = 126.
    for (int i = 0; i < std::ssize(kSlotKinds); ++i) {
        const int column = i % kSlotsInRow, row = i / kSlotsInRow;
        const At place{kFirstSlot.x + column * kSlotStep.x, kFirstSlot.y + row * kSlotStep.y};
        slots.push_back(&studio.add<TRoomAppartament>(place, kSlotKinds[i]));
    }
    albom_container_1 = &studio.add<Sprite>(At{kAlbomRow.x, kAlbomRow.y, "albom_container_1"});
    albom_container_2 = &studio.add<Sprite>(At{kAlbomRow.x + kColumnStep, kAlbomRow.y, "albom_container_2"});
    txt_not_alboms = &addLine(studio, {"", {32, 324, 360, 40}, 22, DLang::LABEL, Align::Center, "txt_not_alboms"});

    APPController::getObjectPosition(*albom_container_2);
    albom_container_2->onTouchEnded(*this, [this] { APPController::getObjectPosition(*albom_container_2); });
}

void TRoom::buildNameStrip() {
    Sprite& strip = *(player_name_container = &addPanel(*this, "up_panel"));
    txt_you = &addLine(strip, {"", {34, 18, 76, 36}, 20, DLang::GRAY, Align::Center, "txt_room_you"});
    txt_player_name = &addName(strip, {"txt_player_name", {112, 14, 246, 44}, 32, DLang::YELOW});
    txt_player_name->setOutline();
    t_clan = &strip.add<TRoomClan>(At{kEmblemPlace.x, kEmblemPlace.y, "t_clan"});
}

void TRoom::buildTotals() {
    Sprite& strip = *(player_valute_container = &addPanel(*this, "center_panel"));
    addLine(strip, {"", {64, 7, 124, 20}, 14, DLang::GRAY, Align::Left, "txt_room_respect"});
    addLine(strip, {"", {246, 7, 124, 20}, 14, DLang::GRAY, Align::Left, "txt_room_fan"});
    txt_respect_count = &addLine(strip, {"txt_respect_count", {64, 23, 124, 30}, 23, DLang::WHITE, Align::Left});
    txt_fans_count = &addLine(strip, {"txt_fans_count", {246, 23, 124, 30}, 23, DLang::WHITE, Align::Left});
}

void TRoom::buildButtons() {
    btn_wall = &add<TextToButton>({kMargin, kMargin}, "room", "btn_wall", DLang::ui("txt_room_wall"))
                    .setTextFormat(DLang::FONT_FGH, kWallLabelSize, DLang::LABEL)
                    .setTextPosition(kWallLabelShift.x, kWallLabelShift.y)
                    .onClick([this] { show_shop(); });
    btn_close = &add<TextToButton>("menu_bg", "btn_close").onClick([this] { hide(); });
}

// Scales the parts before placing them, because every position below depends on a scaled width or
// height. The wall and the avatars are not in the scaled list: an avatar gets its own scale in
// placeAvatar.
void TRoom::layOut() {
    const double width = stage().stageWidth(), height = stage().stageHeight(), scale = designScale();
    for (Node* part : std::initializer_list<Node*>{studio_container, player_name_container, player_valute_container,
                                                   btn_wall, btn_close})
        part->setScale(scale);
    player_name_container->setPosition((width - player_name_container->width()) / 2, 0);
    // The offset from the top is multiplied by the scale too, so the totals keep their distance
    // from the name strip, which grows and shrinks with it.
    player_valute_container->setPosition((width - player_valute_container->width()) / 2, kTotalsY * scale);
    studio_container->setPosition(width - studio_container->width(), (height - studio_container->height()) / 2);
    btn_close->setPosition(width - btn_close->width() - kMargin, kMargin);
    placeAvatar(*t_character);
    // There is no second avatar unless a visit has begun, so the reference is tested first.
    if (t_character_player) placeAvatar(*t_character_player);
}

void TRoom::show() {
    open(true);
    for (TRoomAppartament* slot : slots) slot->update();
    fill(player(), player().respects);
}

// The call to open must come first, as it drops the avatar of an earlier visit before the new one
// is stored. The new avatar has no scale or place until layOut runs again.
void TRoom::show_player(const MPlayerRaiting& visited) {
    open(false);
    t_character_player = add<TCharacter>(At{0, 0, "t_character_player"});
    t_character_player->init_player(visited);
    layOut();
    for (TRoomAppartament* slot : slots) slot->update_player(visited);
    fill(visited, visited.respect_top);
}

// Sets what differs between the two modes. The player's own avatar is only hidden during a visit
// and returns with the next own room, while a visitor's avatar is removed and built anew each
// time.
void TRoom::open(bool isOwn) {
    isMainPlayer = isOwn;
    setVisible(true);
    txt_you->setVisible(isOwn);
    btn_wall->setVisible(isOwn);
    t_character->setVisible(isOwn);
    t_character_player.drop();
}

// Respect is passed separately because the two profiles keep it in different fields: respects for
// the player, respect_top for someone from the rating.
void TRoom::fill(const MProfile& owner, double respect) {
    t_clan->update(owner.clan_id);
    showWall(owner.wall_id);
    showAlboms(owner);
    txt_player_name->showName(owner.login);
    txt_respect_count->setText(numberText(respect));
    txt_fans_count->setText(numberText(owner.fans));
}

void TRoom::showWall(int wall_id) {
    // An id without a configured wall shows bg_1 instead, so a visited profile with an unknown
    // wall still gets a backdrop.
    bg_wall->show("wall", numbered("bg_", DConfig::getWall(wall_id) ? wall_id : kFirstWall));
}

// Both columns are emptied first, since the same containers serve every room and would otherwise
// keep the albums of the one shown before.
void TRoom::showAlboms(const MProfile& owner) {
    albom_container_1->dropChildren();
    albom_container_2->dropChildren();
    txt_not_alboms->setVisible(owner.alboms.empty());
    // A stranger's list may be of any length; it ends where the panel does.
    for (size_t i = 0; i < std::min(owner.alboms.size(), 2 * kAlbomsInColumn); ++i) {
        Sprite& column = i < kAlbomsInColumn ? *albom_container_1 : *albom_container_2;
        // Rows count from the top of their own column. Album i = 7 goes to the second column at
        // row 7 % 5 = 2, so y = 2 * 25 = 50; with twelve albums the last two are left out.
        const Rect row{0, static_cast<double>(i % kAlbomsInColumn) * kAlbomRow.height, kAlbomRow.width,
                       kAlbomRow.height};
        addName(column, {"", row, kAlbomSize, DLang::INK, Align::Left}).showName(owner.alboms[i].name, "\"", "\"");
    }
}

void TRoom::hide() {
    setVisible(false);
    // After a visit the rating, which the row had only hidden, is shown again; leaving the own
    // room needs nothing more.
    if (!isMainPlayer) GameBase::v_raiting->t_raiting->show_time();
}

}  // namespace game
