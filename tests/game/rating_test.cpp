/*
 * Drives the rating screen through its pages, a visit to a room, failed requests and malformed
 * answers. Besides the rows shown, the tests compare the offsets sent to the server, which reveal
 * a tap that asked for nothing or asked twice. One test talks to a real server; the others answer
 * getHighScores with prepared text.
 */
#include "tests/support/Rating.h"

#include "tests/support/ApiClient.h"
#include "tests/support/GameTest.h"

namespace kivor::test {
namespace {

class Rating : public GameTest {
protected:
    void ask(const std::string& button) {
        tap(button);
        awaitAnswers();
    }
    void open() {
        answerWith(ratingAnswer({ratingRow("Ёж", 7)}));
        start();
        ask("txt_raiting");
    }
    void answerWith(const std::string& answer) { server.answers["getHighScores"] = answer; }
    // Keeps the order of sending and puts a space after each offset, hence the trailing space in
    // the expected texts.
    std::string offsetsAsked() const {
        std::string offsets;
        for (const auto& fields : server.sent("getHighScores")) offsets += fields.at("offset") + " ";
        return offsets;
    }
};

TEST_F(Rating, TheRealServersPagesLeadIntoARoomAndBack) {
    const RealServer real;
    ApiClient rivals(real.url(), real.certificate());
    // Respects run from 100 to 1100, so the player's 150 comes eleventh, just over the page of
    // ten.
    for (int n = 1; n <= 11; ++n)
        rivals.post({{"method", "save"},
                     {"uuid", numbered("rival", n)},
                     {"respect", std::to_string(n * 100)},
                     {"user_data", nlohmann::json{{"login", numbered("Соперник ", n)}}.dump()}});
    connect(real);
    start([](MPlayer& p) { p.login = "Я", p.respects = 150; });
    ask("txt_raiting");
    ASSERT_EQ(ratingRows().size(), 10);
    EXPECT_EQ(ratingRows().front(), "1. Соперник 11 1100");
    ask("btn_next");
    EXPECT_THAT(ratingRows(), ElementsAre("11. Я 150", "12. Соперник 1 100"));

    tap("btn_studio");
    EXPECT_FALSE(shows("bg_raiting"));
    EXPECT_TRUE(shows("Соперник 1"));
    tap("btn_close");
    EXPECT_EQ(textOf("txt_raiting_range"), "11-20");
    EXPECT_EQ(offsetsAsked(), "0 10 ");
    tap("btn_close");
    ask("txt_raiting");
    EXPECT_EQ(textOf("txt_raiting_range"), "1-10");
}

TEST_F(Rating, PagesTurnOneAtATimeAndStopAtBothEnds) {
    open();
    ask("btn_prev");
    server.isHolding = true;
    // The second tap falls while the first request is still held, and is dropped: 10 is asked
    // once.
    tap("btn_next", "btn_next");
    server.isHolding = false;
    awaitAnswers();
    EXPECT_TRUE(shows("txt_raiting_name_2"));
    // Eight turns reach offset 90; the ninth asks for nothing.
    for (int turn = 0; turn < 9; ++turn) ask("btn_next");
    EXPECT_EQ(offsetsAsked(), "0 10 20 30 40 50 60 70 80 90 ");
    EXPECT_EQ(textOf("txt_raiting_range"), "91-100");
    EXPECT_TRUE(shows("txt_raiting_name_5"));
    EXPECT_THAT(ratingRows(), ElementsAre("91. Ёж 7"));
}

TEST_F(Rating, AfterAFailureTheButtonsGoOnFromThePageShown) {
    open();
    ask("btn_next");
    server.answers.clear();
    ask("btn_next");
    // The page shown is still 11-20, so this asks for 20 again, not 30.
    ask("btn_next");
    tap("btn_close");
    ask("txt_raiting");
    EXPECT_THAT(ratingRows(), ElementsAre("11. Ёж 7"));
    ask("btn_prev");
    EXPECT_EQ(offsetsAsked(), "0 10 20 20 0 0 ");
}

TEST_F(Rating, ABrokenAnswerShowsTheRowsBeforeTheBreak) {
    const nlohmann::json good = ratingRow("Ёж", "12");
    // A row that is not an object, or whose user_data does not parse, ends the list; an empty
    // array, a huge respect or a null one does not.
    const std::pair<std::string, size_t> cases[] = {
        {"<html>502</html>", 0},
        {ratingAnswer(std::vector(13, good)), 10},
        {R"({"error":"-1"})", 0},
        {R"({"response":{"user_data":"{}"}})", 0},
        {ratingAnswer({good, 5, good}), 1},
        {ratingAnswer({{{"user_data", "[]"}}, ratingRow(std::string(5000, 'W'), 1e300), ratingRow("a\nb\nc", nullptr)}),
         3},
        {ratingAnswer({good, {{"user_data", "{oops"}, {"respect", 1}}, good}), 1},
    };
    open();
    for (const auto& [answer, count] : cases) {
        answerWith(answer);
        ask("btn_next");
        EXPECT_EQ(ratingRows().size(), count) << answer;
    }
    // Broken answers turn the page too: seven cases lead to offset 70, so the row is 71.
    EXPECT_THAT(ratingRows(), ElementsAre("71. Ёж 12"));
}

}  // namespace
}  // namespace kivor::test
