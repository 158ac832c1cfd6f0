#include "Game/ui/raiting/TRaiting.h"

#include "Game/Screen.h"
#include "Game/ui/raiting/TRaitingList.h"
#include "Game/utils/Parser.h"
#include "Game/utils/ui/TextSlot.h"
#include "Game/views/menu/VMenu.h"

namespace game {
namespace {

constexpr int kRowsPerPage = 10, kLastOffset = 90;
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
    m_server.addEventListener(MServer::complete, *this, &TRaiting::onAnswer);
    m_server.addEventListener(MServer::onError, *this, &TRaiting::onFailure);
    showHeadings();
    setVisible(false);
}

void TRaiting::buildHeadings() {
    centreAt(add<TPicture>("raiting", "bg_name"), kPlateCentre);
    txt_title = &kTitle.addTo(*this, "");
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
    offset = 0;
    request();
}

void TRaiting::close() {
    setVisible(false);
    GameBase::v_menu->show();
}

void TRaiting::turnBy(int places) {
    if (isTurning_ || offset + places < 0 || offset + places > kLastOffset) return;
    isTurning_ = true;
    offset += places;
    request();
}

void TRaiting::request() { m_server.getAction("getHighScores", {{"offset", static_cast<double>(offset)}}); }

void TRaiting::onAnswer() {
    isTurning_ = false;
    shownOffset_ = offset;
    showHeadings();
    showRows(m_server.dispatch_source);
}

// The page stays, so the buttons go on from it.
void TRaiting::onFailure() {
    isTurning_ = false;
    offset = shownOffset_;
}

void TRaiting::showHeadings() {
    txt_title->setText(DLang::ui(numbered("txt_raiting_name_", std::min(offset / kRowsPerPage + 1, kTitleCount))));
    txt_range->setText(std::to_string(offset + 1) + "-" + std::to_string(offset + kRowsPerPage));
}

void TRaiting::showRows(const std::string& answer) {
    rows->dropChildren();
    const auto decoded = Parser::decodeJson(answer);
    if (!decoded) return;
    int count = 0;
    for (const Parser::Json& row : Parser::elements(Parser::member(*decoded, "response"))) {
        const auto snapshot = Parser::decodeJson(Parser::text(row, "user_data"));
        if (!snapshot || count == kRowsPerPage) return;
        rows->add<TRaitingList>({0, count * TRaitingList::kHeight}, offset + count + 1,
                                MPlayerRaiting(*snapshot, Parser::number(row, "respect").value_or(0)));
        ++count;
    }
}

}  // namespace game
