/*
 * Runs the recording of an album track by track: start a track, wait for it, and name the album
 * once all tracks are there. The page shown is not remembered but worked out in show() from the
 * player's isRec flag and number of tracks, so handlers change the player first and call show()
 * afterwards. A timer ticks once a second while a recording is on view and finishes it when its
 * time is up. The explanations form a second page that takes the place of all the rest.
 */
#include "Game/ui/studio/TStudioRecording.h"

#include "Game/Screen.h"
#include "Game/ui/studio/StudioText.h"
#include "Game/ui/studio/TStudioInfo.h"
#include "Game/ui/studio/TStudioProgress.h"
#include "Game/utils/ui/TextInputToGUI.h"
#include "Game/views/studio/VStudio.h"

namespace game {
namespace {

using enum StudioText::Weight;

constexpr Rect kFrame{0, -366, 860, 926};
constexpr Point kShift{0, -175}, kInfoButton{744, -10};
// Taken from the player's own limit, so the list, the start page and the naming page agree on when
// an album is full.
constexpr int kTracksInAlbom = MPlayer::kMostTracks;
constexpr double kTickMs = 1000, kButtonLabelSize = 26, kButtonLabelLift = -3;

namespace tracks {
constexpr Point kCase{44, 120};
constexpr StudioText kCaption{{44, 78, 220, 40}, 26, DLang::WHITE, Outlined};
constexpr StudioText kRow{{116, 140, 130, 36}, 23, DLang::BLACK, Heavy, Align::Left};
}  // namespace tracks

namespace start {
constexpr StudioText kDescription{{284, 78, 540, 50}, 30, DLang::YELOW, Outlined};
constexpr Point kTapeDeck{394, 146}, kButton{414, 358};
constexpr StudioText kNote{{294, 446, 520, 32}, 20, DLang::GRAY};
}  // namespace start

namespace naming {
constexpr StudioText kComplete{{304, 60, 500, 50}, 36, DLang::GREEN, Outlined};
constexpr Point kSleeve{394, 108}, kFieldFrame{304, 300}, kButton{414, 446};
constexpr StudioText kPrompt{{304, 260, 500, 36}, 23}, kNote{{324, 372, 460, 56}, 19, DLang::GRAY};
constexpr Rect kField{344, 308, 420, 40};
constexpr double kFieldSize = 24;
constexpr size_t kLongestName = 25;
}  // namespace naming

TextToButton& addWideButton(Sprite& parent, Point place, const std::string& labelKey) {
    return parent.add<TextToButton>(At::point(place), "studio", "btn_save_albom", DLang::ui(labelKey))
        .setTextFormat(DLang::FONT_FGH, kButtonLabelSize, DLang::LABEL)
        .setTextPosition(0, kButtonLabelLift);
}

}  // namespace

TStudioRecording::TStudioRecording()
    : TStudioWindow({kFrame, kShift}),
      sup_container(panel.add<TStudioInfo>()),
      contents_(panel.add<Sprite>()),
      timer_(
          *this, [this] { onTimeRec(); }, kTickMs) {
    addNamingPanel();
    addStartPanel();
    addTrackList();
    rec_time_container = &contents_.add<TStudioProgress>();
    panel.addTitle(DLang::ui("txt_albom_name"));
    addButtons();
    // Opens on the recording page; the explanations wait behind their button.
    showInfo(false);
}

void TStudioRecording::addNamingPanel() {
    using namespace naming;
    Sprite& page = contents_.add<Sprite>();
    page.add<TPicture>(At::point(kSleeve), "studio", "bg_sleeve");
    page.add<TPicture>(At::point(kFieldFrame), "studio", "bg_albom_name");
    kComplete.addTo(page, DLang::ui("txt_rec_complete"));
    kPrompt.addTo(page, DLang::ui("txt_desc_rec_complete"));
    txt_name =
        &page.add<TextInputToGUI>({kField.x, kField.y, "albom_name"}, kField.width, kField.height, DLang::FONT_FGH,
                                  kFieldSize, Align::Center, DLang::BLACK, kLongestName, DLang::ui("txt_name_albom"));
    kNote.addTo(page, DLang::ui("txt_note_desc_complete"));
    addWideButton(page, kButton, "txt_save").onClick([this] { onSaveAlbom(); });
    save_albom_container = &page;
}

void TStudioRecording::addStartPanel() {
    using namespace start;
    Sprite& page = contents_.add<Sprite>();
    kDescription.addTo(page, DLang::ui("txt_rec_description"));
    page.add<TPicture>(At::point(kTapeDeck), "studio", "bg_tape_deck");
    addWideButton(page, kButton, "txt_rec_start").onClick([this] { onRecTrack(); });
    kNote.addTo(page, DLang::ui("txt_rec_desc_1"));
    // The second line of the note lies one field height, 32, below the first, at y 478.
    kNote.lowered(kNote.field.height).addTo(page, DLang::ui("txt_rec_desc_2"));
    start_rec_container = &page;
}

void TStudioRecording::addTrackList() {
    contents_.add<TPicture>(At::point(tracks::kCase), "studio", "bg_tracks");
    // The rows have a sprite of their own, between the two pictures of the case, so that they can
    // be dropped and rebuilt without touching either picture.
    tracks_container = &contents_.add<Sprite>({.name = "tracks"});
    contents_.add<TPicture>(At::point(tracks::kCase), "studio", "bg_save_left");
    tracks::kCaption.addTo(contents_, DLang::ui("txt_albom"));
}

void TStudioRecording::addButtons() {
    // Each page adopts its own close button, which therefore appears and disappears with that
    // page: this one closes the window, the one on the explanations only leads back here.
    contents_.adopt(panel.addCloseButton([this] { onHideRec(); }));
    contents_.add<TextToButton>(At::point(kInfoButton), "menu_bg", "btn_sup").onClick([this] { onShowSup(); });
    sup_container.adopt(panel.addCloseButton([this] { onHideRecSup(); }));
}

// Safe to repeat in any state: it first hides every page, then rebuilds the track list and picks
// one page. Hiding the start page hides the window too, and both show_ methods make it visible
// again.
void TStudioRecording::show() {
    hide_start_rec();
    hide_time_rec();
    updat_rec_track();
    if (player().isRec)
        show_time_rec();
    else
        show_start_rec();
}

void TStudioRecording::show_start_rec() {
    setVisible(true);
    // A full album has no room for another track, so the naming page comes up instead of the start
    // page.
    if (std::ssize(player().tracks) < kTracksInAlbom)
        start_rec_container->setVisible(true);
    else
        show_create_albom();
}

void TStudioRecording::show_time_rec() {
    setVisible(true);
    rec_time_container->setVisible(true);
    // The track being recorded is not yet among the player's tracks, so with three finished ones
    // this shows number 4.
    rec_time_container->showTrack(static_cast<int>(player().tracks.size()) + 1);
    timer_.restart();
}

void TStudioRecording::show_create_albom() { save_albom_container->setVisible(true); }

// Hides the window as a whole as well, not just the start page; a caller that wants it open must
// show it again.
void TStudioRecording::hide_start_rec() {
    start_rec_container->setVisible(false);
    hide();
}

void TStudioRecording::hide_time_rec() {
    rec_time_container->setVisible(false);
    save_albom_container->setVisible(false);
}

void TStudioRecording::updat_rec_track() {
    tracks_container->dropChildren();
    for (int number = 1; number <= kTracksInAlbom; ++number) {
        // Row 1 keeps the look's own y of 140 and each further row lies 36 lower, so row 3 is at
        // 212.
        const StudioText look = tracks::kRow.lowered((number - 1) * tracks::kRow.field.height);
        TextToGUI& row = look.addTo(*tracks_container, numbered(DLang::ui("txt_track") + " ", number));
        // Finished tracks stand out in outlined white; the others keep the black of the look.
        if (player().getTrack(number)) row.setColor(DLang::WHITE).setOutline();
    }
}

// Exactly one of the two pages is visible at a time. The pages inside contents_ keep their own
// visibility meanwhile.
void TStudioRecording::showInfo(bool shown) {
    sup_container.setVisible(shown);
    contents_.setVisible(!shown);
}

void TStudioRecording::onRecTrack() {
    player().isRec = true;
    // The start time is set before the save, so that the saved game holds it together with the
    // flag. show() then finds isRec set and turns to the progress page.
    player().tm_rec = TimeUtils::now();
    player().save_game();
    show();
}

// Runs at each tick. With time left it only refreshes the display; at 0 or below it finishes the
// track.
void TStudioRecording::onTimeRec() {
    const double elapsed = player().getTimeRecAlbom(), remaining = DConfig::tm_rec - elapsed;
    Log::log("Времени прошло с начала записи: " + numberText(elapsed));
    rec_time_container->showElapsed(elapsed);
    Log::log("Секунд осталось: " + numberText(remaining));
    if (remaining > 0) return;

    timer_.stop();
    // The flag must be cleared before show(), which would otherwise return to the progress page
    // and restart the timer. The track is added before it too, so that the list marks it and the
    // last track of an album leads to naming.
    player().isRec = false;
    player().tm_rec = 0;
    player().add_track();
    show();
}

// Closing stops the display's timer but not the recording: isRec and tm_rec are left alone. If the
// time runs out meanwhile, the first tick after reopening finishes the track.
void TStudioRecording::onHideRec() {
    hide();
    timer_.stop();
    GameBase::v_studio->begin_tutorial_step(5);
}

void TStudioRecording::onSaveAlbom() {
    player().remove_tracks();
    player().add_albom(txt_name->text());
    // Saves after both changes, so the stored game has the new album and no longer its loose
    // tracks.
    player().save_game();
    hide();
}

void TStudioRecording::onHideRecSup() {
    showInfo(false);
    // The timer is not stopped while the explanations are open, so the page is chosen afresh from
    // the player's present state.
    show();
}

}  // namespace game
