/*
 * Holds a list of entries for each of three levels, and changes level by sliding one list out and
 * another in. goTo() is the one place where the level changes: it sends the old entries away,
 * switches type, hides the button that the new level must not have, and lets slideIn() show the
 * right one once enough rows have arrived. The remaining entries open other screens and leave the
 * level as it is.
 */
#include "Game/ui/menu/TMenuPanelRight.h"

#include "Game/Screen.h"
#include "Game/ui/TUpMenu.h"
#include "Game/views/club/VClub.h"
#include "Game/views/contracts/VContract.h"
#include "Game/views/life/VLife.h"
#include "Game/views/menu/VMenu.h"
#include "Game/views/player/VPlayer.h"
#include "Game/views/raiting/VRaiting.h"
#include "Game/views/studio/VStudio.h"

namespace game {
namespace {

// The holes of the tutorial's overlays 2 and 7 are drawn over the third and the first row.
constexpr double kRowHeight = 84, kEntryWidth = 372, kEntrySize = 60;
constexpr double kSlideSeconds = 0.3, kDelayPerRow = 0.05, kLeaveDistance = 400, kAfarX = 1200;
// The level's button comes with its last entry, but no later than with this one.
constexpr size_t kLatestButtonRow = 3;

VMenu& menu() { return *GameBase::v_menu; }

void openStudio() {
    menu().hide();
    GameBase::v_studio->t_studio->update();
    GameBase::v_studio->update();
}

void openPlayer() {
    menu().hide();
    GameBase::v_player_menu->show_player_menu();
}

void openRating() {
    menu().hide_texts();
    GameBase::v_raiting->t_raiting->show();
}

void openContract(const std::string& kind) {
    menu().hide();
    GameBase::v_up_panel->show();
    GameBase::v_contract->show(kind);
}

}  // namespace

// Yellow entries lead to another level; the grey one leads nowhere.
TMenuPanelRight::TMenuPanelRight() {
    addEntry(Level::Main, "txt_cariere", DLang::YELOW, [this] { openCareer(); });
    addEntry(Level::Main, "txt_battle", DLang::GRAY, [] {});
    addEntry(Level::Main, "txt_studio", DLang::WHITE, openStudio);
    addEntry(Level::Main, "txt_player", DLang::WHITE, openPlayer);
    addEntry(Level::Main, "txt_raiting", DLang::WHITE, openRating);
    addEntry(Level::Career, "txt_club", DLang::WHITE, [this] { onOpenClubs(); });
    addEntry(Level::Career, "txt_contract", DLang::YELOW, [this] { goTo(Level::Contracts); });
    addEntry(Level::Career, "txt_bitovuha", DLang::WHITE, [this] { onOpenLifeMenu(); });
    addEntry(Level::Contracts, "txt_radio", DLang::WHITE, [] { openContract("radio"); });
    addEntry(Level::Contracts, "txt_label", DLang::WHITE, [] { openContract("label"); });
}

void TMenuPanelRight::addEntry(Level level, const std::string& key, Color color, std::function<void()> action) {
    auto text = std::make_unique<TextToGUI>(kEntryWidth, kRowHeight, DLang::FONT_FGH, kEntrySize, color, Align::Left,
                                            DLang::ui(key));
    text->setOutline();
    // The row is the number of entries that the level already has, so the order of the addEntry()
    // calls is the order on the screen: the third entry gets y = 84 * 2 = 168.
    const double y = kRowHeight * static_cast<double>(entries_[level].size());
    auto& entry = add<TextToClick>({kEntryWidth / 2, y}, std::move(text), std::move(action));
    entry.setVisible(level == type);
    entries_[level].push_back(&entry);
}

void TMenuPanelRight::onOpenClubs() {
    menu().hide();
    GameBase::v_club->update();
    GameBase::v_club->t_club->update();
}

void TMenuPanelRight::onOpenLifeMenu() {
    menu().hide();
    GameBase::v_life->show();
}

void TMenuPanelRight::openCareer() {
    goTo(Level::Career);
    if (TTutorial::claim(7)) menu().update_tutorial_bg(7);
}

void TMenuPanelRight::onOpenMain() { goTo(type == Level::Contracts ? Level::Career : Level::Main); }

// A new slide takes its entry from an unfinished one, whose ending then never happens. So every change of level
// arranges all that its level needs, and counts on nothing that an earlier one was to do.
void TMenuPanelRight::goTo(Level level) {
    // Must be taken before type changes. It relies on the enum's order, so a new level has to be
    // declared by its depth.
    const bool isDeeper = level > type;
    // slideOut() works on the old type and slideIn() on the new one, so the assignment has to stay
    // between them.
    slideOut();
    type = level;
    if (type == Level::Main)
        menu().t_menu_return->hide();
    else
        menu().t_menu_left->hide_room();
    slideIn(isDeeper);
}

void TMenuPanelRight::slideOut() {
    double delay = 0;
    for (TextToClick* entry : entries_[type]) {
        // Locked at once and not when the slide ends, or a click on a leaving row could start
        // another change of level.
        entry->setTouchable(false);
        tween(*entry, kSlideSeconds).to(Prop::X, entry->x() + kLeaveDistance).delay(delay).onComplete(*this, [entry] {
            entry->hide();
        });
        delay += kDelayPerRow;
    }
}

void TMenuPanelRight::slideIn(bool isFromAfar) {
    const std::vector<TextToClick*>& entries = entries_[type];
    // Main has five entries, so its herald is the one at index 3; Career with three takes index 2,
    // and Contracts with two takes index 1. A level needs at least one entry, since size() - 1 is
    // unsigned.
    const TextToClick* herald = entries[std::min(entries.size() - 1, kLatestButtonRow)];
    // The wait equals the time one row takes to leave. With the same delay per row in both
    // directions, each new row sets off just as the old row in its place is gone.
    double delay = kSlideSeconds;
    for (TextToClick* entry : entries) {
        // On the way back the entries return from where slideOut() left them, so only the way
        // deeper needs a starting place.
        if (isFromAfar) entry->setX(kAfarX);
        entry->show();
        entry->setTouchable(true);
        Tween& slide = tween(*entry, kSlideSeconds).to(Prop::X, kEntryWidth / 2).delay(delay);
        if (entry == herald) slide.onComplete(*this, [this] { showLevelButton(); });
        delay += kDelayPerRow;
    }
}

void TMenuPanelRight::showLevelButton() const {
    if (type == Level::Main)
        menu().t_menu_left->show_room();
    else
        menu().t_menu_return->show();
}

}  // namespace game
