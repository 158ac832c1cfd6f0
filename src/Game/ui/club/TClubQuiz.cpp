/*
 * Plays the battle's verses one after another. init_rifm fills the same text fields and buttons
 * with a random item and starts the time bar; a tapped word or an empty bar leads to nextRifm,
 * which scores the verse and either calls init_rifm again or reports the fails. The bar's tween is
 * the clock itself, so it has to be stopped before a verse is scored.
 */
#include "Game/ui/club/TClubQuiz.h"

#include <fmt/format.h>

#include "Game/Screen.h"
#include "Game/ui/club/ClubRules.h"

namespace game {
namespace {

constexpr int AllNum = 409;  // the items of the rhyme table
// An item's codes 1 to 4 are the lines of the verse, 5 is the right word and 6 to 8 are the wrong
// ones.
constexpr int kRightAnswerCode = 5;

constexpr Point kBar{68, 24}, kBarFrame{12, 10};
constexpr double kTextSize = 17, kTextHeight = 24;
constexpr Point kFirstLine{41, 112};
constexpr double kLineWidth = 290, kLinePitch = 36;
constexpr Rect kFails{38, 278, 120, 28}, kSteps{262, 278, 80, 28};
constexpr double kCounterSize = 18;
constexpr Color kFailColor = 0x990000;
constexpr Point kFirstButton{14, 337}, kButtonPitch{174, 81}, kWordInButton{9.5, 25};
constexpr double kWordWidth = 151;

// Rounding favours the middle of what is left, so the right answer comes on the lower buttons more often.
std::vector<std::string> randomize(std::vector<std::string> rest) {
    std::vector<std::string> order;
    while (!rest.empty()) {
        // The right word enters at index 0 and stays there until it is picked. With an even
        // random() from 0 to 1, four words give index 0 a chance of 1/6, and three give it 1/4. So
        // the right word lands on button 1 in 1/6 of cases, on button 2 in 5/24, and on buttons 3
        // and 4 in 5/16 each.
        const auto picked = rest.begin() + std::lround(LMath::random() * static_cast<double>(rest.size() - 1));
        order.push_back(std::move(*picked));
        rest.erase(picked);
    }
    return order;
}

}  // namespace

TClubQuiz::TClubQuiz(int secondsPerRhyme, std::function<void(int)> onComplete)
    : tm_otvet(secondsPerRhyme), onComplete_(std::move(onComplete)) {
    // The fields and buttons must all exist before init_rifm, which writes into them through the
    // stored pointers.
    addTimeBar();
    addVerse();
    for (int number = 1; number <= kAnswers; ++number) addAnswer(number);
    init_rifm();
}

void TClubQuiz::addTimeBar() {
    TPicture& bg_time = add<TPicture>({kBar.x, kBar.y}, "club", "bg_time");
    // Only this mask is scaled as time passes, so the bar's picture is cut off and not squeezed.
    mask_time = &add<Quad>({kBar.x, kBar.y}, bg_time.width(), bg_time.height());
    bg_time.setMask(*mask_time);
    add<TPicture>({kBarFrame.x, kBarFrame.y}, "club", "img_border_time");
}

void TClubQuiz::addVerse() {
    for (int line = 1; line <= kLines; ++line)
        txt_text[line] =
            &add<TextToGUI>({kFirstLine.x, kFirstLine.y + (line - 1) * kLinePitch, numbered("txt_text_", line)},
                            kLineWidth, kTextHeight, DLang::FONT_FGH, kTextSize, DLang::BLACK, Align::Center, "");
    txt_fail = &add<TextToGUI>({kFails.x, kFails.y, "txt_fail"}, kFails.width, kFails.height, DLang::FONT_FGM,
                               kCounterSize, kFailColor, Align::Left, DLang::ui("txt_club_fails") + "0");
    txt_num_rifm = &add<TextToGUI>({kSteps.x, kSteps.y, "txt_num_rifm"}, kSteps.width, kSteps.height, DLang::FONT_FGM,
                                   kCounterSize, DLang::BLACK, Align::Center, fmt::format("(0/{})", kRhymesPerBattle));
}

void TClubQuiz::addAnswer(int number) {
    // Two buttons stand in a row: number 3 gives column 0 and row 1, which is x 14 and y 337 + 81
    // = 418.
    const int column = (number - 1) % 2, row = (number - 1) / 2;
    TextToButton& button = add<TextToButton>({kFirstButton.x + column * kButtonPitch.x,
                                              kFirstButton.y + row * kButtonPitch.y, numbered("btn_otvet_", number)},
                                             "club", "btn_close_club");
    txt_otvet[number] = &button.face().add<TextToGUI>({kWordInButton.x, kWordInButton.y}, kWordWidth, kTextHeight,
                                                      DLang::FONT_FGH, kTextSize, DLang::BLACK, Align::Center, "");
    constexpr Numbered<void (TClubQuiz::*)(), kAnswers> kAnswered{
        {&TClubQuiz::onOtvet_1, &TClubQuiz::onOtvet_2, &TClubQuiz::onOtvet_3, &TClubQuiz::onOtvet_4}};
    // The handler keeps its own copy of the method pointer, as the table is local to this call.
    button.onClick([this, answer = kAnswered[number]] { (this->*answer)(); });
}

// Words are compared by their text, not by their place, so the shuffle needs no record of where
// the right one went.
void TClubQuiz::onOtvet(int number) { nextRifm(txt_otvet[number]->text() == str_otvet); }

void TClubQuiz::init_rifm() {
    const int item = LMath::getRandom(1, AllNum);
    // A cell that the table lacks becomes an empty text.
    const auto entry = [item](int code) { return std::string(DConfig::club_rifms->stroki_2(item, code).value_or("")); };
    for (int line = 1; line <= kLines; ++line) txt_text[line]->setText(entry(line));

    str_otvet = entry(kRightAnswerCode);
    const std::vector<std::string> words =
        randomize({str_otvet, entry(kRightAnswerCode + 1), entry(kRightAnswerCode + 2), entry(kRightAnswerCode + 3)});
    for (int number = 1; number <= kAnswers; ++number) txt_otvet[number]->setText(words[number - 1]);

    // The last verse left the mask partly or wholly shrunk, so it is set to full width before the
    // new countdown.
    mask_time->setScaleX(1);
    tween(*mask_time, tm_otvet).to(Prop::ScaleX, 0).linear().onComplete(*this, [this] { nextRifm(false); });
}

void TClubQuiz::nextRifm(bool isRight) {
    // Without this, the old verse's tween would run on after a tap, and its end would score a fail
    // against the next verse.
    Tween::stopAll(*mask_time);
    sounds().play(isRight ? "rifm_ok" : "rifm_fail");
    if (!isRight) txt_fail->setText(numbered(DLang::ui("txt_club_fails"), ++fail_count));
    // cur_step counts finished verses, so it reaches kRhymesPerBattle on the last one and no
    // further verse is drawn.
    txt_num_rifm->setText(fmt::format("{}/{}", ++cur_step, kRhymesPerBattle));
    if (cur_step < kRhymesPerBattle)
        init_rifm();
    else
        onComplete_(fail_count);
}

}  // namespace game
