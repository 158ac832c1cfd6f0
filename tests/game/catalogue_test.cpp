/*
 * Pins down how the game's data files are read and what the shipped data must hold. Two tests
 * first feed small handmade XML to DConfig and DLang, whose static calls then answer from it; the
 * checks on shipped data cover pages, prices, dances, text keys and the rhyme table. The rhyme
 * test goes through the table item by item, judging each text by pattern and drawn width, and
 * gathers totals that it holds to averages after the loop. The wide() and lower() helpers exist
 * for its regular expressions, which work on letters and not on UTF-8 bytes.
 */
#include <pugixml.hpp>
// GCC 12 sees an uninitialised member inside its own wide regex when the sanitizers are on; it is not there.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <regex>

#include "platform/base/Utf8.h"
#include "tests/support/GameTest.h"

namespace kivor::test {
namespace {

using Catalogue = GameTest;

TEST_F(Catalogue, IsReadLeniently) {
    pugi::xml_document file;
    file.load_string(R"(<any>
        <hairs><a id="1" x="0.8" page="2" cost="lots"/><!-- note --></hairs>
        <dances><d id="1"/><d id="2"><combinations><m id="4"/></combinations><combinations><m id="1"/></combinations></d></dances>
        <faces><b id="1" x="0.8" y="far"/></faces>
        <appartaments><c id="1" type="micro" respect="5"/></appartaments>
        <hairs><a id="1" x="7" page="2"/></hairs></any>)");
    DConfig::init(file.document_element());
    // Both hairs sections count: each holds one record of page 2, and the repeated id does not
    // drop the second.
    EXPECT_EQ(DConfig::getHairsPage(2).size(), 2);
    // A garment's x is read as a whole number, so 0.8 becomes 0, while the face below keeps 0.8.
    // The first record of a repeated id wins: the second would give 7.
    EXPECT_EQ(DConfig::getHair(1)->x, 0);
    EXPECT_EQ(DConfig::getHair(1)->cost, 0);
    EXPECT_EQ(DConfig::getFace(1)->x, 0.8);
    // A word in place of a number gives NaN for a face's y, but 0 for a garment's cost.
    EXPECT_TRUE(std::isnan(DConfig::getFace(1)->y));
    EXPECT_EQ(DConfig::getAppartaments("micro").at(0).respect, 0);
    EXPECT_THAT(DConfig::getDance(1)->combinations, IsEmpty());
    // The moves of both combinations sections are joined in file order: 4 from the first, then 1
    // from the second.
    EXPECT_EQ(DConfig::getDance(2)->combinations.at(1).id, 1);
    EXPECT_EQ(DConfig::getWall(1), nullptr);
    EXPECT_TRUE(logged("WallsInitComplete: 0"));
}

TEST_F(Catalogue, HasFullPagesAndACareerThatCanBegin) {
    start();
    struct Kind {
        const std::vector<DGarment>& records;
        size_t count, perPage;
    };
    for (const Kind& kind : {Kind{DConfig::hairs, 48, 3},
                             {DConfig::shirts, 33, 3},
                             {DConfig::jakets, 24, 3},
                             {DConfig::legs, 18, 3},
                             {DConfig::boots, 18, 3},
                             {DConfig::glasses, 9, 3},
                             {DConfig::rings, 9, 3},
                             {DConfig::braces, 12, 3},
                             {DConfig::short_necks, 6, 2},
                             {DConfig::long_necks, 6, 2}}) {
        // Stops the test before the loop indexes past a shorter list.
        ASSERT_EQ(kind.records.size(), kind.count);
        for (size_t i = 0; i < kind.count; ++i) {
            // Records must stand in page order, without gaps. With three to a page, indexes 0 to 2
            // are on page 1 and index 3 on page 2, so 48 hairs fill exactly 16 pages.
            EXPECT_EQ(kind.records[i].page, i / kind.perPage + 1);
            EXPECT_NE(DLang::ui(kind.records[i].type), "");
        }
    }
    // The career test earns 10 for one job, so a single job is enough for this purchase.
    EXPECT_LE(DConfig::getHair(2)->cost, 10);
    EXPECT_LT(DConfig::getAppartaments("micro").at(0).cost, MPlayer().money);

    std::set<std::string> dances;
    for (const DDance& dance : DConfig::dances) {
        std::string moves;
        // Ids 1, 4, 2, 2, 3 give "14223". The set below keeps a repeated sequence once, so two
        // equal dances would lower its size.
        for (DCombination move : dance.combinations) moves += std::to_string(move.id);
        EXPECT_THAT(moves, ::testing::MatchesRegex("[1-4]{5}"));
        dances.insert(moves);
    }
    EXPECT_EQ(dances.size(), 10);
}

TEST_F(Catalogue, OnlyGetTextBreaksLinesAndEachShippedKeyStandsOnce) {
    pugi::xml_document file;
    file.load_string("<list><ui><!-- group --><txt_a>раз-b-два-b-три</txt_a></ui></list>");
    DLang::init(file.document_element());
    EXPECT_EQ(DLang::ui("txt_a"), "раз-b-два-b-три");
    EXPECT_EQ(DLang::getText("txt_a"), "раз\nдва\nтри");

    ASSERT_TRUE(file.load_file((assetFolder + "/lang/ru.xml").c_str()));
    std::set<std::string> keys;
    // The default parsing of pugixml drops comments, so they do not turn up here as nodes with an
    // empty name.
    for (pugi::xml_node text : file.document_element().child("ui")) {
        EXPECT_TRUE(keys.insert(text.name()).second) << text.name();
        EXPECT_FALSE(text.text().empty()) << text.name();
    }
}

std::wstring wide(std::string_view text) {
    // Gives one wide character per code point, so that size() and the pattern limits count
    // letters; a Cyrillic letter takes two bytes in UTF-8.
    const std::u32string characters = decodeUtf8(text);
    return {characters.begin(), characters.end()};
}

// Cyrillic capitals become small letters, so that a word is found at the start of a line too.
std::wstring lower(std::wstring text) {
    // Ё lies outside the run from А to Я and needs its own branch. Latin letters stay as they are.
    for (wchar_t& letter : text)
        if (letter >= L'А' && letter <= L'Я')
            letter += L'а' - L'А';
        else if (letter == L'Ё')
            letter = L'ё';
    return text;
}

bool fitsOnOneLine(std::string_view text, double width) {
    return TextField(width, 20, std::string(text), {DLang::FONT_FGH, 17}).layout().fits;
}

TEST_F(Catalogue, EveryRhymeKeepsTheRulesOfTheQuiz) {
    constexpr uint32_t kCount = 409;
    // A line has 4 to 30 characters, starts with a capital and holds at most seven words parted by
    // single spaces. An answer has 2 to 11 letters, of which only the first may be a capital.
    const std::wregex line(L"(?=.{4,30}$)[А-ЯЁA-Z][^ ]*( [^ ]+){0,6}"), letters(L"[А-яЁёA-Za-z ,.?!;:'-]+"),
        word(L"[А-ЯЁа-яё][а-яё]{1,10}");
    const DRifm table;
    std::set<std::string_view> lines;
    std::map<std::string_view, int> timesRight;
    int alike = 0, endsInLetter = 0;
    double lineLength = 0, lastLineLength = 0, answerLength = 0;
    for (uint32_t item = 1; item <= kCount; ++item) {
        // Codes 1 to 4 are the lines of the verse and 5 to 8 the answers on offer, with the right
        // one at 5.
        const auto text = [&](uint32_t code) { return table.stroki_2(item, code).value(); };
        SCOPED_TRACE(text(1));
        for (uint32_t code = 1; code <= 4; ++code) {
            const std::wstring shown = wide(text(code));
            EXPECT_TRUE(std::regex_match(shown, line) && std::regex_match(shown, letters));
            EXPECT_TRUE(fitsOnOneLine(text(code), 290));
            EXPECT_TRUE(lines.insert(text(code)).second);
            EXPECT_TRUE(std::regex_match(wide(text(code + 4)), word));
            EXPECT_TRUE(fitsOnOneLine(text(code + 4), 151));
            // Four bytes are the last two Cyrillic letters. Code 1 is left out because it would
            // compare the right answer with itself.
            alike += code > 1 && text(code + 4).ends_with(text(5).substr(text(5).size() - 4));
            lineLength += shown.size();
            answerLength += wide(text(code + 4)).size();
            endsInLetter += code < 4 && std::wstring_view(L",.?!;:'-").find(shown.back()) == std::wstring_view::npos;
        }
        lastLineLength += wide(text(4)).size();
        EXPECT_TRUE(text(4).ends_with("..."));
        // Spells out the word's borders as anything but a small Cyrillic letter, or an end of the
        // line, so that the answer inside a longer word does not count.
        const std::wregex answer(L"(^|[^а-яё])" + lower(wide(text(5))) + L"($|[^а-яё])");
        EXPECT_FALSE(std::regex_search(lower(wide(text(4))), answer));
        EXPECT_EQ((std::set{text(5), text(6), text(7), text(8)}).size(), 4);
        EXPECT_LE(++timesRight[text(5)], 2);
    }
    // The ending alone must not give the answer away, and the verses keep to the length a player reads at a glance.
    EXPECT_NEAR(alike / (3.0 * kCount), 0.7, 0.1);
    EXPECT_NEAR(lineLength / (4.0 * kCount), 16, 1.5);
    EXPECT_NEAR(lastLineLength / kCount, 14, 1.5);
    EXPECT_NEAR(answerLength / (4.0 * kCount), 5.6, 0.6);
    EXPECT_NEAR(endsInLetter / (3.0 * kCount), 2.0 / 3, 0.1);
    // Items count from 1, so 0 and 410 lie just outside the table.
    EXPECT_EQ(table.stroki_2(0, 1), std::nullopt);
    EXPECT_EQ(table.stroki_2(kCount + 1, 1), std::nullopt);
    EXPECT_EQ(table.stroki_2(500, 9), "");
}

}  // namespace
}  // namespace kivor::test
