// The game server, tested from outside: the real process, over HTTPS.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <list>
#include <nlohmann/json.hpp>
#include <thread>

#include "server/Actions.h"
#include "server/HttpsServer.h"
#include "tests/support/ApiClient.h"
#include "tests/support/RealServer.h"

namespace kivor::test {
namespace {

using Json = nlohmann::json;

// The values go out as text just as given, so a test can also send what is no number, such as
// "nan" or "12 ".
FormFields save(const std::string& uuid, const std::string& respect, const std::string& snapshot = "{}") {
    return {{"method", "save"}, {"uuid", uuid}, {"respect", respect}, {"user_data", snapshot}};
}

// The attacked clan travels as user_clan_id and the attacker's own as clan_id: attack("MC", 1, 3)
// sends user_clan_id=3 and clan_id=1. The feed answers with the same two names, so swapping them
// here would turn every expected share around.
FormFields attack(const std::string& name, int own, int attacked, const std::string& uuid = "secret") {
    return {{"method", "getAttack"},
            {"uuid", uuid},
            {"user_name", name},
            {"user_clan_id", std::to_string(attacked)},
            {"clan_id", std::to_string(own)}};
}

FormFields join(const std::string& clan) { return {{"method", "reg"}, {"clan_id", clan}}; }

FormFields page(const std::string& offset) { return {{"method", "getHighScores"}, {"offset", offset}}; }

// Keeps the order of the rows, which is what the rating tests compare. A row without the field
// makes at() throw, and that fails the test.
Json column(const Json& rows, const std::string& name) {
    Json values = Json::array();
    for (const Json& row : rows) values.push_back(row.at(name));
    return values;
}

// Counts copies, not bytes: 64 copies of "я" are 64 characters but 128 bytes of UTF-8.
std::string repeated(std::string_view text, std::size_t times) {
    std::string all;
    for (std::size_t i = 0; i < times; ++i) all += text;
    return all;
}

// A snapshot of that many bytes that grows the most once written into an answer: every escaped backslash of it is
// written as four bytes.
std::string widestSnapshot(std::size_t size) {
    // The frame takes 8 bytes and position 6 lies between the empty quotes, so only whole escaped
    // backslashes go in and the JSON stays valid. An odd remainder is filled by a space after the
    // brace: for a size of 13, two pairs give 12 bytes and the space the last one. The size must
    // be at least 8, or the unsigned subtraction wraps around.
    std::string snapshot = "{\"a\":\"\"}";
    snapshot.insert(6, repeated("\\\\", (size - snapshot.size()) / 2));
    if (snapshot.size() < size) snapshot.insert(1, " ");
    return snapshot;
}

// Every byte of every file in the folder.
std::string contentsOf(const std::filesystem::path& folder) {
    // Reads the raw bytes, so text that a query would no longer return but that still lies in a
    // database page or in the log is found too. Subfolders are not entered.
    std::string all;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        std::ifstream stream(file.path(), std::ios::binary);
        all.append(std::istreambuf_iterator<char>(stream), {});
    }
    return all;
}

// The mask drops the file type, so a regular file of mode 0100600 gives 0600. When stat fails, the
// zeroed status makes the result 0, and the expectation has already failed the test.
unsigned modeOf(const std::string& file) {
    struct stat status {};
    EXPECT_EQ(stat(file.c_str(), &status), 0) << file;
    return status.st_mode & 0777;
}

// GoogleTest builds the fixture anew for each test, so each has a RealServer and a client of its
// own. TearDown needs a running process to stop, so a test that kills the server itself also
// starts it again.
class Server : public testing::Test {
protected:
    // Under the sanitizers this also fails a server that leaked.
    void TearDown() override { EXPECT_TRUE(server.kill(SIGTERM)); }

    // For requests that must succeed. The uuids in these tests mostly begin with "secret", so an
    // answer that gives one away is caught here, in whichever test it happens.
    Json ask(const FormFields& fields) {
        const HttpReply reply = client.post(fields);
        EXPECT_EQ(reply.status, 200) << reply.body;
        EXPECT_EQ(reply.body.find("secret"), std::string::npos);
        return Json::parse(reply.body).at("response");
    }

    // ASSERT_EQ can only be used in a function that returns void, and it leaves this helper, not
    // the calling test. A loop over many bad requests therefore goes on after one of them fails.
    static void expectRefusal(const HttpReply& reply, long status) {
        ASSERT_EQ(reply.status, status) << reply.body;
        EXPECT_TRUE(Json::parse(reply.body).at("error").is_string());
        EXPECT_EQ(reply.body.find("secret"), std::string::npos);
    }

    Json wars() { return ask({{"method", "getClans"}}); }
    Json shares() { return column(wars()["clans_data"], "percent"); }
    // The shares, populations and feed, plus the first ten rows of the rating: enough to compare
    // the state before and after in tests with few players.
    Json everything() { return {wars(), ask(page("0"))}; }
    // Opens a second connection to the database file beside the running server's and closes it at
    // the end of the statement.
    void tamper(const char* sql) { server::Database(server.database()).run(sql); }
    std::string folder() const { return std::filesystem::path(server.database()).parent_path(); }

    RealServer server;
    // Must stay declared after the server, because members are initialised in the order of
    // declaration and this one needs the server's address and certificate.
    ApiClient client{server.url(), server.certificate()};
};

TEST_F(Server, StartsWithEqualClansAndNobodyElse) {
    // A check must not create a player: the rating is still empty after it.
    ask({{"method", "check"}, {"uuid", "secret"}});
    EXPECT_EQ(ask(page("0")), Json::array());
    EXPECT_EQ(wars(), Json::parse(R"({"users_data": [], "clans_data": [
        {"clan_id": 1, "percent": 2500, "population": 0}, {"clan_id": 2, "percent": 2500, "population": 0},
        {"clan_id": 3, "percent": 2500, "population": 0}, {"clan_id": 4, "percent": 2500, "population": 0}]})"));
}

TEST_F(Server, RatingComesInPagesOfTenWithTheHighestRespectFirst) {
    // As 5 and 13 have no common factor, the respects are 0 to 12, each once, in a mixed order: 0,
    // 5, 10, 2, 7 and so on. The order of saving can't pass for the order of the rating.
    for (int i = 0; i < 13; ++i) ask(save("secret" + std::to_string(i), std::to_string(i * 5 % 13)));
    EXPECT_EQ(column(ask(page("0")), "respect"), Json({12, 11, 10, 9, 8, 7, 6, 5, 4, 3}));
    EXPECT_EQ(column(ask(page("10")), "respect"), Json({2, 1, 0}));
    // An offset past the last player is answered with an empty page, not with a refusal.
    EXPECT_EQ(ask(page("90")), Json::array());
}

TEST_F(Server, SavingAgainReplacesTheEntryAndKeepsItsPlaceAmongEquals) {
    // Quotes and SQL that would break a statement pasted together from text, letters outside
    // ASCII, and a blank line like the one that ends the headers of a multipart section. All of it
    // must come back byte for byte.
    const std::string snapshot = "{\"login\": \"Кивор'); DROP TABLE players;--\"\r\n\r\n}";
    ask(save("secret-z", "1e+21"));
    ask(save("secret-a", "7.5"));
    EXPECT_EQ(column(ask(page("0")), "respect"), Json({1e21, 7.5}));
    // Now both players have 7.5. The one saved first stays ahead, although its last save is the
    // newer; a replacement that deleted and inserted the row could send it behind.
    ask(save("secret-z", "7.5", snapshot));
    EXPECT_EQ(column(ask(page("0")), "user_data"), Json({snapshot, "{}"}));
}

TEST_F(Server, JoiningAddsOneMember) {
    for (const char* clan : {"2", "4", "2"}) ask(join(clan));
    EXPECT_EQ(column(wars()["clans_data"], "population"), Json({0, 2, 0, 1}));
}

TEST_F(Server, AttacksMoveTerritoryAndHeadAFeedOfTwenty) {
    for (int i = 0; i < 21; ++i) ask(attack("МС " + std::to_string(i), 1, 3));
    ask(attack("", 4, 2));
    // Each attack moves one unit from the attacked clan to the attacker's. Clan 1 gains 21 and
    // clan 3 loses them, clan 4 takes one from clan 2, and the sum stays 10000.
    EXPECT_EQ(shares(), Json({2521, 2499, 2479, 2501}));

    Json feed = wars()["users_data"];
    ASSERT_EQ(feed.size(), 20);
    EXPECT_GT(feed[0]["time"], 0);
    // The time comes from the clock, so it is only checked to be positive and then removed before
    // the exact comparison.
    feed[0].erase("time");
    EXPECT_EQ(feed[0], Json({{"user_name", ""}, {"clan_id", 4}, {"user_clan_id", 2}}));
    // Of the 22 attacks the feed keeps the newest 20, newest first. Behind the nameless one at 0
    // come numbers 20 down to 2, so 0 and 1 have dropped out.
    EXPECT_EQ(feed[19]["user_name"], "МС 2");
}

TEST_F(Server, AClanWithNoTerritoryHasNothingToLose) {
    // Clan 1 is left with a single unit and the sum is still 1 + 3 * 3333 = 10000. The first
    // attack takes that unit; the second moves nothing, yet still enters the feed.
    tamper("UPDATE clans SET share = iif(id = 1, 1, 3333)");
    ask(attack("first", 2, 1));
    ask(attack("second", 3, 1));
    EXPECT_EQ(shares(), Json({0, 3334, 3333, 3333}));
    EXPECT_EQ(wars()["users_data"].size(), 2);
}

TEST_F(Server, ConcurrentAttacksAllCountAndKeepTheSum) {
    constexpr int kRounds = 20;
    std::vector<std::jthread> players;
    for (const auto& clans : {std::pair{1, 2}, {1, 2}, {1, 3}, {2, 3}, {3, 4}, {4, 1}, {4, 2}, {2, 4}}) {
        // The pair is captured by value because the list it comes from is gone when the loop ends,
        // while the threads run on. Each thread has a client of its own, so the requests really
        // overlap.
        players.emplace_back([this, clans] {
            ApiClient player(server.url(), server.certificate());
            for (int i = 0; i < kRounds; ++i)
                EXPECT_EQ(player.post(attack("MC", clans.first, clans.second)).status, 200);
        });
    }
    // Reads while the attacks are under way: a sum other than 10000 would mean that an answer saw
    // one half of an attack without the other.
    for (int i = 0; i < kRounds; ++i) {
        const std::vector<int> seen = shares();
        EXPECT_EQ(seen[0] + seen[1] + seen[2] + seen[3], 10000);
    }
    // Destroying the jthreads joins them, so every attack has been answered before the final
    // count.
    players.clear();
    // Per round, clan 1 attacks three times and is attacked once, clans 2 and 3 each lose one more
    // than they win, and clan 4 breaks even. After 20 rounds that is 2540, 2480, 2480 and 2500,
    // too far from zero for the empty-clan rule to interfere.
    EXPECT_EQ(shares(), Json({2500 + 2 * kRounds, 2500 - kRounds, 2500 - kRounds, 2500}));
}

TEST_F(Server, WhatWasAnsweredSurvivesAKillAndACleanStop) {
    for (const FormFields& change : {save("secret", "5"), join("3"), attack("MC", 3, 1)}) ask(change);
    const Json before = everything();
    // The process gets no chance to finish anything here, so whatever was answered must already be
    // in the files. The SIGINT below covers the orderly stop.
    server.restart();
    EXPECT_EQ(everything(), before);
    EXPECT_TRUE(server.kill(SIGINT));
    server.restart();
    EXPECT_EQ(everything(), before);
}

TEST_F(Server, BadFieldsAreRefusedAndChangeNothing) {
    // Gives the refused saves something to spoil: the ones for this uuid with a readable number
    // carry another respect, so an accepted one would show in the comparison at the end.
    ask(save("secret", "5"));
    const Json before = everything();
    // Some cases are less plain than they look. 4294967296 is 2^32 and would become the valid
    // offset 0 if cut to 32 bits. 1e999 overflows a double. The snapshot with a zero byte needs
    // its explicit length, or the string would end at "{}". 65 letters are one more than a uuid
    // may have. \xFF never occurs in UTF-8, \xD0 lacks its second byte, and \xED\xA0\x80 encodes a
    // surrogate, which UTF-8 forbids.
    const std::vector<FormFields> forms = {
        {},
        {{"method", "secret"}},
        {{"method", "check"}},
        {{"method", "reg"}, {"clan_id", "1"}, {"clan_id", "2"}},
        save("", "1"),
        save("secret\xFF", "1"),
        save("secret", ""),
        save("secret", "nan"),
        save("secret", "Infinity"),
        save("secret", "1e999"),
        save("secret", "12 "),
        save("secret", "1", "[]"),
        save("secret", "1", "{\"a\":"),
        save("secret", "1", std::string("{}\0x", 4)),
        page("-1"),
        page("91"),
        page("1.5"),
        page("4294967296"),
        join("0"),
        join("5"),
        attack("MC", 2, 2),
        attack("MC", 1, 5),
        attack("MC", 0, 1),
        attack("MC", 1, 2, ""),
        attack("MC", 1, 2, repeated("я", 65)),
        save(repeated("я", 65), "1"),
        attack("\xD0", 1, 2),
        attack("\xED\xA0\x80", 1, 2),
    };
    for (const FormFields& form : forms) {
        SCOPED_TRACE(formBody(form));
        expectRefusal(client.post(form), 400);
    }
    EXPECT_EQ(everything(), before);
}

TEST_F(Server, BadRequestsAreRefusedAndChangeNothing) {
    const Json before = everything();
    // A valid join, so that each request below is wrong in one respect only, and one that got
    // through would raise a population.
    const std::string body = formBody(join("1"));
    expectRefusal(ApiClient(server.url() + "x", server.certificate()).post(join("1")), 404);
    expectRefusal(client.send("GET", kFormType, body), 405);
    for (const char* type : {"", "text/plain", "multipart/form-data", "multipart/form-data; boundary=other"}) {
        expectRefusal(client.send("POST", type, body), 400);
    }
    // Every shorter beginning of the body, from none of it to all but the last byte. A form that
    // breaks off must not count as complete, even when the field itself has arrived.
    for (std::size_t cut = 0; cut < body.size(); ++cut) {
        expectRefusal(client.send("POST", kFormType, body.substr(0, cut)), 400);
    }
    EXPECT_EQ(everything(), before);
}

TEST_F(Server, TakesTheFormsOfOtherHttpClients) {
    // Unlike the tests' own client, perhaps, others may write header names in lower case, put
    // Content-Type first, leave the name unquoted, add a charset, or quote a boundary that itself
    // contains an equals sign.
    const std::string body =
        "--a=b\r\nContent-Type: text/plain\r\ncontent-disposition: form-data; "
        "name=method\r\n\r\ngetClans\r\n--a=b--\r\n";
    EXPECT_EQ(client.send("POST", "Multipart/Form-Data; charset=utf-8; boundary=\"a=b\"", body).status, 200);
}

TEST_F(Server, TakesABodyOf128KiBAndNotAByteMore) {
    const auto padded = [](const char* respect, std::size_t padding) {
        FormFields form = save("secret", respect);
        form.emplace_back("padding", std::string(padding, ' '));
        return form;
    };
    // The form is measured with empty padding and the rest of the 131072 bytes is filled up. "1"
    // and "2" are equally long, so the second body is exactly one byte over. The unknown padding
    // field itself is no reason to refuse.
    const std::size_t room = 128 * 1024 - formBody(padded("1", 0)).size();
    ask(padded("1", room));
    // The server closes as soon as it has refused, so only a client that waits for the go-ahead is sure to read it.
    expectRefusal(client.send("POST", kFormType, formBody(padded("2", room + 1)), {"Expect: 100-continue"}), 413);
    // Still the respect of the first save, so nothing of the refused body was stored.
    EXPECT_EQ(column(ask(page("0")), "respect"), Json::array({1}));
}

TEST_F(Server, AStorageFaultIsReportedAndLeavesNoHalfOfAnAttack) {
    const Json before = everything();
    // The trigger makes the feed entry fail inside the server's own attack. The shares must then
    // be unchanged too, which holds only if both are written as one transaction.
    tamper("CREATE TRIGGER fault BEFORE INSERT ON attacks BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    expectRefusal(client.post(attack("MC", 1, 2)), 500);
    EXPECT_EQ(everything(), before);

    // The same process must go on working once the fault is gone, with no transaction left open by
    // the failure.
    tamper("DROP TRIGGER fault");
    ask(attack("MC", 1, 2));
    EXPECT_EQ(shares(), Json({2501, 2499, 2500, 2500}));
}

TEST_F(Server, EveryAnswerStaysWithinWhatTheGameTakesWhateverWasStored) {
    // Each stored field at its bound, in the characters that take the most room once written into an answer: every
    // escaped backslash of a snapshot is written as four bytes, every control character of a name as six.
    const std::string lowest = "-1.7976931348623157e308";
    const std::string snapshot = widestSnapshot(server::kLargestSnapshot);
    for (int i = 0; i < server::kPageRows; ++i) {
        // A digit and 63 letters make 64 characters, the longest uuid that is accepted, and the
        // digit keeps the players apart.
        ask(save(std::to_string(i) + repeated("я", 63), lowest, snapshot));
    }
    for (int i = 0; i < server::kFeedLength; ++i) ask(attack(repeated("\x01", 64), 1 + i % 2, 3));

    // The empty form is there for the size of a refusal. It has no first field, hence the check
    // for an empty form in the trace below.
    std::vector<FormFields> forms = {
        {{"method", "check"}, {"uuid", "secret"}}, save("secret", lowest), join("1"), attack("MC", 1, 2), {}};
    for (int offset = 0; offset <= 90; offset += 10) forms.push_back(page(std::to_string(offset)));
    forms.push_back({{"method", "getClans"}});
    for (const FormFields& form : forms) {
        SCOPED_TRACE(form.empty() ? "" : form.front().second);
        EXPECT_LT(client.post(form).body.size(), server::kLargestAnswer);
    }
    // Proves that the bound was really put to the test: the page holds the wide snapshots at about
    // twice their stored size. Had they been left out, the comparison above would pass and show
    // nothing.
    EXPECT_GT(client.post(page("0")).body.size(), server::kPageRows * 2 * (server::kLargestSnapshot - 64));
}

// Ten players of the highest respect, with snapshots longer than any that the game makes, can no longer make the first
// page too slow for a slow link: such a save is refused, and one stored by an earlier server is left out.
TEST_F(Server, TheFirstPageOfTheRatingGoesOverASlowLinkInTimeWhateverWasSaved) {
    const std::string highest = "1e300", oversized = widestSnapshot(server::kLargestSnapshot + 1);
    for (int i = 0; i < server::kPageRows; ++i) {
        expectRefusal(client.post(save("secret-over-" + std::to_string(i), highest, oversized)), 400);
    }
    // Written past the server, which would refuse them: ten rows of 130008 bytes each, with a
    // respect of 1e301 that would put them ahead of all the others.
    tamper(
        "WITH RECURSIVE each (n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM each WHERE n < 9) "
        "INSERT INTO players (identity, respect, snapshot) "
        "SELECT randomblob(32), 1e301, '{\"a\":\"' || printf('%.*c', 130000, 'x') || '\"}' FROM each");
    ask(save("secret-low", "5"));
    for (int i = 0; i < server::kPageRows; ++i) {
        ask(save("secret-" + std::to_string(i), highest, widestSnapshot(server::kLargestSnapshot)));
    }

    const HttpReply first = client.post(page("0"));
    EXPECT_LE(first.body.size(), server::kSlowLinkBytesPerSecond * server::kSecondsToSendAPage);
    // Ten rows of 1e300 mean that the oversized ones neither appear nor take up places on the
    // page.
    EXPECT_EQ(column(Json::parse(first.body)["response"], "respect"), Json(std::vector(server::kPageRows, 1e300)));
    // Nor do they count towards the offset: ten rows further on comes the one remaining player.
    EXPECT_EQ(ask(page("10")), Json::parse(R"([{"user_data": "{}", "respect": 5}])"));
}

TEST_F(Server, AFloodOfLongNamesLeavesTheClanWarsOpenToEverybody) {
    // 130000 bytes, just small enough for the 128 KiB body. Such an attack is accepted, but its
    // name is served cut to 64 characters, counted as letters and not as bytes.
    const std::string name = repeated("я", 65'000);
    for (int i = 0; i < server::kFeedLength; ++i) ask(attack(name, 1, 2));

    const HttpReply reply = ApiClient(server.url(), server.certificate()).post({{"method", "getClans"}});
    ASSERT_EQ(reply.status, 200);
    EXPECT_LT(reply.body.size(), 16 * 1024);
    const Json feed = Json::parse(reply.body)["response"]["users_data"];
    EXPECT_EQ(column(feed, "user_name"), Json(std::vector(server::kFeedLength, repeated("я", 64))));
}

TEST_F(Server, ACopyOfTheDatabaseHoldsNoUuid) {
    for (int i = 0; i < 5; ++i) ask(save("secret-" + std::to_string(i), std::to_string(i)));
    ask(attack("MC", 1, 2, "secret-attacker"));
    server.restart();  // By a kill, which leaves the log as it was.
    EXPECT_EQ(contentsOf(folder()).find("secret-"), std::string::npos);

    // The key stays, so each player still finds the entry of their own.
    ask(save("secret-0", "9"));
    // Five rows, with the 0 replaced by 9. A player who was no longer recognised after the restart
    // would have become a sixth.
    EXPECT_EQ(column(ask(page("0")), "respect"), Json({9, 4, 3, 2, 1}));
}

TEST_F(Server, ADatabaseOfTheFormerFormatIsConvertedWithNothingLost) {
    server.kill();
    const std::vector<std::string> files = {server.database(), server.database() + "-wal", server.database() + "-shm"};
    for (const std::string& file : files) std::filesystem::remove(file);
    Json rating = Json::array();
    {
        // The block ends this connection before the server starts. SQLite removes the log and the
        // shared memory when the last connection closes, which is why the copies are taken while
        // it is still open.
        server::Database former(server.database());
        // 25 players share the seven respects 0.5 to 6.5, so the order among equals must survive
        // as well. The second attacker's name has 203 characters, more than the feed serves.
        for (const char* statement : {
                 "PRAGMA journal_mode = WAL",
                 "CREATE TABLE players (id INTEGER PRIMARY KEY, uuid TEXT NOT NULL UNIQUE, respect REAL NOT NULL, "
                 "snapshot TEXT NOT NULL)",
                 "CREATE INDEX rating ON players (respect DESC, id)",
                 "CREATE TABLE clans (id INTEGER PRIMARY KEY, share INTEGER NOT NULL, population INTEGER NOT NULL)",
                 "CREATE TABLE attacks (id INTEGER PRIMARY KEY, nickname TEXT NOT NULL, "
                 "attacker_clan INTEGER NOT NULL, attacked_clan INTEGER NOT NULL, time INTEGER NOT NULL)",
                 "WITH RECURSIVE each (n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM each WHERE n < 24) "
                 "INSERT INTO players (uuid, respect, snapshot) "
                 "SELECT 'secret-' || n, n % 7 + 0.5, json_object('login', 'MC ' || n) FROM each",
                 "INSERT INTO clans VALUES (1, 2600, 3), (2, 2400, 1), (3, 2500, 0), (4, 2500, 7)",
                 "INSERT INTO attacks VALUES (1, 'first', 1, 2, 1700000000), "
                 "(2, 'MC ' || printf('%.*c', 200, 'x'), 2, 1, 1700000060)",
             }) {
            former.run(statement);
        }
        // The expected rating is read from the old tables themselves, highest respect first and
        // then in the order of entry.
        for (server::Query rows = former.query("SELECT snapshot, respect FROM players ORDER BY respect DESC, id");
             rows.next();) {
            rating.push_back({{"user_data", rows.text(0)}, {"respect", rows.real(1)}});
        }
        // As a server that was killed leaves them, open to everybody.
        for (const std::string& file : files) std::filesystem::copy_file(file, file + ".left");
    }
    // Puts the copies in place of what the closed connection left. The mode is asserted because
    // the check for 0600 at the end proves something only if the files began as 0644.
    for (const std::string& file : files) {
        std::filesystem::rename(file + ".left", file);
        ASSERT_EQ(modeOf(file), 0644);
    }

    server.restart();
    // Three pages cover the 25 rows and leave room for five more, so a duplicated player would
    // show up too.
    const auto wholeRating = [this] {
        Json served = Json::array();
        for (const char* offset : {"0", "10", "20"}) {
            const Json rows = ask(page(offset));
            served.insert(served.end(), rows.begin(), rows.end());
        }
        return served;
    };
    EXPECT_EQ(wholeRating(), rating);
    EXPECT_EQ(wars()["users_data"], Json::parse(R"([
        {"user_name": "MC )" + repeated("x", 61) +
                                                R"(", "clan_id": 2, "user_clan_id": 1, "time": 1700000060},
        {"user_name": "first", "clan_id": 1, "user_clan_id": 2, "time": 1700000000}])"));
    EXPECT_EQ(column(wars()["clans_data"], "population"), Json({3, 1, 0, 7}));
    EXPECT_EQ(shares(), Json({2600, 2400, 2500, 2500}));

    // An old entry is still its player's own.
    ask(save("secret-6", "99"));
    // The old row leaves its place among the 6.5s and the new one goes to the front, since 99
    // beats them all. Had the server not matched the uuid to the converted entry, both would be
    // served.
    rating.erase(std::ranges::find(rating, Json{{"user_data", R"({"login":"MC 6"})"}, {"respect", 6.5}}));
    rating.insert(rating.begin(), Json{{"user_data", "{}"}, {"respect", 99}});
    EXPECT_EQ(wholeRating(), rating);

    for (const std::string& file : files) EXPECT_EQ(modeOf(file), 0600) << file;
    EXPECT_EQ(contentsOf(folder()).find("secret-"), std::string::npos);
}

TEST(Storage, TheFilesAndTheFoldersMadeForThemAreTheOwnersAlone) {
    const ScratchFolder scratch;
    // As an earlier server left its folder; the folders around it are not the server's to change.
    ASSERT_EQ(mkdir(scratch.file("old").c_str(), 0755), 0);
    ASSERT_EQ(mkdir(scratch.file("old/kept").c_str(), 0755), 0);
    // Taken before any store exists, to compare with at the end.
    const unsigned around = modeOf(scratch.file(""));
    for (const char* folder : {"made/for/it", "old/kept"}) {
        SCOPED_TRACE(folder);
        // The store has to live until the modes are read, because the log and the shared memory
        // disappear when it closes. The save makes sure there is something in the log.
        server::Store store(scratch.file(folder) + "/kivor.db");
        store.savePlayer("secret", 1, "{}");
        for (const char* file : {"kivor.db", "kivor.db-wal", "kivor.db-shm", "kivor.db.key"}) {
            EXPECT_EQ(modeOf(scratch.file(folder) + "/" + file), 0600) << file;
        }
    }
    // Folders made on the way to the database are closed to others as well, and so is an existing
    // one that holds it.
    for (const char* made : {"made", "made/for", "made/for/it", "old/kept"}) {
        EXPECT_EQ(modeOf(scratch.file(made)), 0700) << made;
    }
    EXPECT_EQ(modeOf(scratch.file("old")), 0755);
    EXPECT_EQ(modeOf(scratch.file("")), around);
}

// A connection to a loopback port that never says a word.
class IdleConnection {
public:
    explicit IdleConnection(std::uint16_t port) {
        // Port and address have to be in network byte order. The socket is already open here, as
        // member initialisers run before the constructor's body.
        const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
        EXPECT_EQ(connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    }
    ~IdleConnection() { close(socket_); }

    void waitUntilDropped() const {
        // Bytes that the server sends before closing are skipped; the loop ends when read returns
        // 0 at the close or -1 on a reset. It blocks without a limit of its own.
        for (char byte = 0; read(socket_, &byte, 1) > 0;) continue;
    }

private:
    int socket_ = socket(AF_INET, SOCK_STREAM, 0);
};

// These servers run in the test's process, where the time-out can be set. A fault shows as a hang.
TEST_F(Server, IdleConnectionsHoldUpNobodyAndAreDropped) {
    // Declared before both servers, so it is destroyed after them.
    server::Store store(":memory:");
    // Port 0 lets the system choose a free one, which port() then reports.
    server::HttpsOptions options{.certificateFile = server.certificate(), .keyFile = server.key(), .port = 0};

    // With an hour to wait, none of the silent connections is dropped during the test, so the
    // request below has to be served while all 50 are open.
    options.idleSeconds = 3600;
    const server::HttpsServer patient(store, options);
    // A list builds each connection in place and never moves it. A container that copied them as
    // it grew would close sockets still in use, since the destructor closes the descriptor.
    std::list<IdleConnection> idlers;
    for (int i = 0; i < 50; ++i) idlers.emplace_back(patient.port());
    EXPECT_EQ(ApiClient(patient.url(), server.certificate()).post(page("0")).status, 200);

    options.idleSeconds = 1;
    const server::HttpsServer hasty(store, options);
    IdleConnection(hasty.port()).waitUntilDropped();
}

}  // namespace
}  // namespace kivor::test
