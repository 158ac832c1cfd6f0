/*
 * Shows the high scores a page at a time, from a server that answers later. Two offsets keep this
 * straight: `offset` is the page asked for, pageOffset_ the page held in m_players. turnBy() moves
 * the first and calls request(); an answer copies it to the second, refills m_players and hands
 * back showPage() to draw, while an error takes `offset` back to pageOffset_. isTurning_ blocks
 * the arrows between a turn and its answer.
 */
#include "Game/ui/raiting/TRaiting.h"

#include "Game/Screen.h"
#include "Game/ui/raiting/TRaitingList.h"
#include "Game/utils/Parser.h"
#include "Game/utils/ui/TextSlot.h"
#include "Game/views/menu/VMenu.h"

namespace game {
namespace {

// The highest offset that can be asked for; a page there begins with place 91.
constexpr int kLastOffset = 90;
constexpr size_t kPageLength = TRaiting::kRowsPerPage;
constexpr int kTitleCount = 5;  // the later pages share the last title

constexpr Point kPlateCentre{200, 18}, kClosePlace{852, -10}, kPreviousCentre{62, 546}, kNextCentre{246, 546};
constexpr Point kFirstRow{298, 108};
constexpr double kTitleDegrees = -5;
constexpr TextSlot kTitle{{0, 0, 290, 46}, DLang::FONT_FGH, 33, DLang::WHITE};
constexpr TextSlot kTop{{400, 20, 430, 44}, DLang::FONT_FGH, 34, DLang::YELOW};
constexpr TextSlot kNicknameHeader{{340, 70, 200, 28}, DLang::FONT_FGM, 20, DLang::GRAY, Align::Left};
constexpr TextSlot kRespectHeader{{560, 70, 136, 28}, DLang::FONT_FGM, 20, DLang::GRAY, Align::Right};
constexpr TextSlot kRange{{94, 524, 120, 40}, DLang::FONT_FGH, 28, DLang::WHITE};

}  // namespace

TRaiting::TRaiting() {
    setFrame(add<TPicture>("raiting", "bg_raiting").bounds());
    buildHeadings();
    buildButtons();
    rows = &add<Sprite>({kFirstRow.x, kFirstRow.y, "raiting_rows"});
    for (size_t row = 0; row < positions.size(); ++row)
        positions[row] = {0, static_cast<double>(row) * TRaitingList::kHeight};
    // A handler returns the drawing to be done, as a function; the one for errors returns none,
    // because the page on show still holds.
    answers.on(m_server, MServer::complete, [this] { return onAnswer(); });
    // The page stays, so the buttons go on from it.
    answers.on(m_server, MServer::onError, [this] {
        isTurning_ = false;
        offset = pageOffset_;
        return nullptr;
    });
    showPage();
    setVisible(false);
}

void TRaiting::buildHeadings() {
    centreAt(add<TPicture>("raiting", "bg_name"), kPlateCentre);
    txt_title = &kTitle.addTo(*this, "");
    // With the pivot in the middle, the title's position is the plate's centre and the tilt turns
    // it about that point.
    txt_title->setOutline().centrePivot();
    txt_title->setPosition(kPlateCentre);
    txt_title->setRotation(LMath::getRadianToGradus(kTitleDegrees));
    kTop.addTo(*this, DLang::ui("txt_raiting_top")).setOutline();
    kNicknameHeader.addTo(*this, DLang::ui("txt_raiting_nickname"));
    kRespectHeader.addTo(*this, DLang::ui("txt_raiting_respect"));
    txt_range = &kRange.addTo(*this, "", "txt_raiting_range");
}

void TRaiting::buildButtons() {
    add<TextToButton>({kClosePlace.x, kClosePlace.y}, "menu_bg", "btn_close").onClick([this] { close(); });
    centreAt(add<TextToButton>("menu_player", "btn_prev").onClick([this] { turnBy(-kRowsPerPage); }), kPreviousCentre);
    centreAt(add<TextToButton>("menu_player", "btn_next").onClick([this] { turnBy(kRowsPerPage); }), kNextCentre);
}

void TRaiting::show() {
    setVisible(true);
    // Draws the page held from before, then the first page is asked for; pageOffset_ stays as it
    // is until the answer comes.
    showPage();
    offset = 0;
    request();
}

void TRaiting::show_time() {
    setVisible(true);
    showPage();
}

void TRaiting::close() {
    setVisible(false);
    GameBase::v_menu->show();
}

void TRaiting::turnBy(int places) {
    // From the first page a step back would fall below 0, and from 90 a step on would pass
    // kLastOffset; such clicks send nothing.
    if (isTurning_ || offset + places < 0 || offset + places > kLastOffset) return;
    isTurning_ = true;
    offset += places;
    request();
}

void TRaiting::request() { m_server.getAction("getHighScores", {{"offset", static_cast<double>(offset)}}); }

MAnswers::Shown TRaiting::onAnswer() {
    isTurning_ = false;
    pageOffset_ = offset;
    readRows(m_server.dispatch_source);
    return [this] { showPage(); };
}

// A row that is no snapshot ends the page.
void TRaiting::readRows(const std::string& answer) {
    // Cleared first, so an answer that cannot be decoded leaves an empty page.
    m_players.clear();
    const auto decoded = Parser::decodeJson(answer);
    if (!decoded) return;
    for (const Parser::Json& row : Parser::elements(Parser::member(*decoded, "response"))) {
        // user_data is JSON inside a JSON string, hence the second decoding.
        const auto snapshot = Parser::decodeJson(Parser::text(row, "user_data"));
        if (!snapshot || m_players.size() == kPageLength) return;
        m_players.emplace_back(*snapshot, Parser::number(row, "respect").value_or(0));
    }
}

void TRaiting::showPage() {
    // The first page gives 0 + 1, so title 1; from the fifth page on the number stays at 5.
    txt_title->setText(DLang::ui(numbered("txt_raiting_name_", std::min(pageOffset_ / kRowsPerPage + 1, kTitleCount))));
    // Counts places from 1 and names a full page, even if fewer rows came.
    txt_range->setText(std::to_string(pageOffset_ + 1) + "-" + std::to_string(pageOffset_ + kRowsPerPage));
    rows->dropChildren();
    for (int row = 0; row < static_cast<int>(m_players.size()); ++row)
        rows->add<TRaitingList>({positions[row].x, positions[row].y}, pageOffset_ + row + 1, m_players[row]);
}

}  // namespace game
