/*
 * Puts nicknames and titles, many of the greatest length, on the screen and checks that they show
 * as one line, shrunk and then cut when too wide. One test feeds names straight to a single line
 * of known width. The other walks through the game's screens and looks its field up with
 * topmostText, which goes by the frame and the first letter because the rest may be cut. Both hand
 * the field to expectOneLine, which judges layout, letter size and text.
 */
#include <nlohmann/json.hpp>

#include "Game/utils/ui/TNameLine.h"
#include "platform/base/Utf8.h"
#include "tests/support/ClanPlay.h"
#include "tests/support/GameTest.h"
#include "tests/support/Rating.h"

namespace kivor::test {
namespace {

using nlohmann::json;

// The letter is a string because Щ takes two bytes in UTF-8: 25 of them make 50 bytes, and no
// single char could hold one.
std::string repeated(const std::string& letter, size_t times) {
    std::string text;
    for (size_t i = 0; i < times; ++i) text += letter;
    return text;
}

// The longest that may be typed, in the widest letter.
const std::string kNickname = repeated("Щ", MPlayer::kLongestLogin), kTitle = repeated("Щ", 25);

constexpr double kSmallestLetters = 11;

// Whatever the line shows, it is one line inside its field, and it is the name whole or a beginning of it with "…".
void expectOneLine(const TextField& field, double width, const std::string& before, const std::string& name,
                   const std::string& after) {
    // A failed ASSERT leaves this helper but not the calling test. This one guards the glyphs[0]
    // below.
    const TextLayout& layout = field.layout();
    ASSERT_FALSE(layout.glyphs.empty());
    for (const TextLayout::Glyph& glyph : layout.glyphs) EXPECT_EQ(glyph.pen.y, layout.glyphs[0].pen.y);
    EXPECT_LE(layout.extent.x, width);
    EXPECT_GE(field.format().size, kSmallestLetters);
    const std::string& text = field.text();
    ASSERT_TRUE(text.starts_with(before) && text.ends_with(after)) << text;
    // Sizes are bytes: in 7. "Ёж" the frame takes 4 and 1 of 9, and the 4 left are the name.
    const std::string middle = text.substr(before.size(), text.size() - before.size() - after.size());
    if (middle != name) {
        ASSERT_TRUE(middle.ends_with("…")) << text;
        EXPECT_TRUE(name.starts_with(middle.substr(0, middle.size() - std::string("…").size()))) << text;
    }
}

// The topmost shown text that begins and ends so.
const TextField* topmostText(const Node& node, const std::string& start, const std::string& end) {
    // A later match replaces an earlier one, and a child's replaces its parent's, so the last in
    // child order wins. Null means that nothing matched.
    const TextField* found = nullptr;
    // Being hidden hides the children as well, so the whole branch is left out.
    if (!node.visible() || node.alpha() == 0) return found;
    if (const auto* field = dynamic_cast<const TextField*>(&node))
        if (field->text().starts_with(start) && field->text().ends_with(end)) found = field;
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node))
        for (const auto& child : sprite->children())
            if (const TextField* inside = topmostText(*child, start, end)) found = inside;
    return found;
}

using NameLines = GameTest;

TEST_F(NameLines, ShrinkToTheirFloorThenCutTheNameAndKeepItsFrame) {
    struct Case {
        std::string name, shown;  // shown: what stands between the quotes, "" where the name is cut
        bool shrinks;
    };
    // In turn: one that fits at 24, one that fits once shrunk, one whose line break and tab show
    // as spaces, and two that are cut even at the smallest size.
    const Case cases[] = {{"Ёж", "Ёж", false},
                          {"Шестнадцать Этажей", "Шестнадцать Этажей", true},
                          {"раз\nдва\tтри", "раз два три", false},
                          {kNickname, "", true},
                          {std::string(1'000'000, 'W'), "", true}};
    start();
    auto& line = stage().add<game::TNameLine>(200, 30, DLang::FONT_FGH, 24, DLang::WHITE, Align::Left);
    for (const Case& c : cases) {
        // Keeps a failure from printing a million letters.
        SCOPED_TRACE(c.name.substr(0, 40));
        line.showName(c.name, "7. \"", "\"");
        expectOneLine(line, 200, "7. \"", c.shown.empty() ? c.name : c.shown, "\"");
        EXPECT_EQ(line.format().size < 24, c.shrinks);
        // Cutting is the last resort: a cut name must already be at the floor, so a line cut at
        // larger letters fails here.
        if (c.shown.empty())
            EXPECT_EQ(line.format().size, game::smallestNameSize(24));
        else
            EXPECT_EQ(line.text(), "7. \"" + c.shown + "\"");
    }
    // The line has just held a million letters, and its small size must not stick to the next
    // name.
    line.showName("Ёж");
    EXPECT_EQ(line.format().size, 24);
}

// Every place that shows a nickname or an album's title, with the longest ones that a player can have.
TEST_F(NameLines, TheLongestNamesStayOnOneLineEverywhere) {
    struct Place {
        const char* where;
        std::function<void(Harness&)> open;
        std::string before, name, after;
        const char* input = nullptr;  // an input slides a text that its width does not hold
    };
    const auto visit = [](Harness& game) {
        game.tap("txt_raiting");
        game.awaitAnswers();
        game.tap("btn_studio");
    };
    start();  // for the texts
    const std::string feedEnd = DLang::ui("txt_clan_feed_on") + "East)";
    // The frame tells texts of one screen apart: in a room, Щ at the very start is the nickname,
    // and a quote before it means an album's title.
    const Place places[] = {
        {"main menu", [](Harness&) {}, "", kNickname, ""},
        {"settings", [](Harness& game) { game.tap("txt_player"); }, "", kNickname, "", "txt_nick_name_input"},
        {"own room", [](Harness& game) { game.tap("btn_room"); }, "", kNickname, ""},
        {"own room's albums", [](Harness& game) { game.tap("btn_room"); }, "\"", kTitle, "\""},
        {"rating", [](Harness& game) { game.tap("txt_raiting"), game.awaitAnswers(); }, "1. ", kNickname, ""},
        {"visited room", visit, "", kNickname, ""},
        {"visited room's albums", visit, "\"", kTitle, "\""},
        {"studio's albums", [](Harness& game) { game.tap("txt_studio", "btn_save"); }, "1. \"", kTitle, "\""},
        {"contracts", [](Harness& game) { game.tap("txt_cariere", "txt_contract", "txt_radio"); }, "", kTitle, ""},
        {"clan feed", [](Harness& game) { openClanHub(game); }, "", kNickname, feedEnd},
    };
    const json visited = {{"login", kNickname}, {"alboms", {{{"id", 1}, {"name", kTitle}, {"quality", 3}}}}};
    const json attack = {{"user_name", kNickname}, {"clan_id", 1}, {"user_clan_id", 2}, {"time", 1}};
    for (const Place& place : places) {
        SCOPED_TRACE(place.where);
        server.answers = {
            {"getHighScores", ratingAnswer({{{"user_data", visited.dump()}, {"respect", 1}}})},
            {"getClans", json{{"response", {{"clans_data", json::array()}, {"users_data", {attack}}}}}.dump()}};
        start([](MPlayer& p) { p.login = kNickname, p.clan_id = 1, p.alboms = {{1, kTitle, 3}}; });
        place.open(*this);
        const TextField* field = topmostText(stage(), place.before + "Щ", place.after);
        ASSERT_NE(field, nullptr);
        const double width = place.input ? find(place.input).localBounds().width : field->layout().field.x;
        expectOneLine(*field, width, place.before, place.name, place.after);
    }
}

}  // namespace
}  // namespace kivor::test
