/*
 * Checks what becomes of the player's state in saving and loading, damaged files, purchases, the
 * passing of time, clan data and the copy made from getPlayerData. The save tests build a file
 * with encodeSave or by hand, and read it back through decodeSave and update or by restarting the
 * game. Input that cannot be used is expected to end in a refusal, a cut or a default.
 */
#include "Game/models/raiting/MPlayerRaiting.h"
#include "Game/utils/Parser.h"
#include "platform/storage/Deflate.h"
#include "tests/support/GameTest.h"

namespace kivor::test {
namespace {

using namespace std::string_literals;
using nlohmann::json;
using Player = GameTest;

TEST_F(Player, EveryKeyOfTheSaveComesBackButLevelAndStrangers) {
    json data = MPlayer().getData();
    ASSERT_EQ(data.size(), 77);
    int next = 100;
    // Each number gets a value of its own, 101, 102 and so on, so two keys swapped by the save
    // would show. Arrays are filled by hand below.
    for (json& value : data)
        if (!value.is_array()) value = value.is_boolean() ? json(true) : value.is_string() ? json("Ёж") : json(++next);
    data["tm_club_1"] = 1.7e12;
    data["inventory"] = {{{"id", 3}, {"type", "ring"}}, {{"id", 2}, {"type", "hair"}}};
    data["tracks"] = json::array({{{"id", 1}}});
    data["alboms"] = json::array({{{"id", 1}, {"name", ""}, {"quality", 4}}});
    json stored = data;
    stored["cheat"] = 1;
    storage.write(MPlayer::kSaveFile, MPlayer::encodeSave(stored));

    restart();
    EXPECT_EQ(player().soundcard_id, data["sound_card_id"]);
    // Saving again makes the keys pass through both the reader and the writer.
    player().save_game();
    const std::string bytes = storage.read(MPlayer::kSaveFile).value();
    data["level"] = 0;
    EXPECT_EQ(MPlayer::decodeSave(bytes).value(), data);
    EXPECT_TRUE(inflateRaw(bytes, 1 << 20)->starts_with("\x0A\x0B\x01"));
}

TEST_F(Player, AHandWrittenSaveWithReferencesGapsAndWrongKindsLoads) {
    const std::string amf =
        "\x0A\x0B\x01"
        "\x13inventory\x09\x07\x01"                       // text 0; three elements
        "\x0A\x01\x05id\x04\x03\x09type\x06\x09hair\x01"  // the outer traits again; texts 1, 2 and 3
        "\x0A\x01\x02\x04\x05\x04\x06\x06\x01"            // the same keys and kind, by reference
        "\x0A\x04"                                        // object 2, the first element, again
        "\x0Blogin\x06\x06"
        "\x0Bmoney\x06\x06"
        "\x0Fhair_id\x05\x40\x07\x33\x33\x33\x33\x33\x33"  // 2.9
        "\x01"s;
    storage.write(MPlayer::kSaveFile, deflateRaw(amf));
    restart();
    // A garment is owned once, however often the save names it.
    EXPECT_EQ(player().getData()["inventory"], json::parse(R"([{"id":3,"type":"hair"},{"id":5,"type":"hair"}])"));
    // login and money both refer to the text "hair". A login may be a text, but money may not and
    // is 20; wall_id is not in the save at all.
    EXPECT_EQ(player().login, "hair");
    EXPECT_EQ(player().money, 20);
    EXPECT_EQ(player().hair_id, 2);
    EXPECT_EQ(player().wall_id, 1);
}

TEST_F(Player, TruncatedSavesAreRefusedAndMutatedOnesAreHarmless) {
    MPlayer rich;
    rich.inventory.assign(5, {1, "hair"});
    const std::string file = MPlayer::encodeSave(rich.getData()), amf = inflateRaw(file, 1 << 20).value();
    for (size_t length = 0; length < file.size(); ++length) EXPECT_FALSE(MPlayer::decodeSave(file.substr(0, length)));
    for (size_t at = 0; at < amf.size(); ++at) {
        std::string mutated = amf;
        // With a draw below 1, even positions get 0 to 12 and odd ones 0 to 255. The bytes are
        // deflated again afterwards, so the damage reaches the reader of the contents and not the
        // inflater.
        mutated[at] = static_cast<char>(static_cast<int>(random.next() * (at % 2 == 0 ? 13 : 256)));
        MPlayer loaded;
        loaded.update(MPlayer::decodeSave(deflateRaw(mutated)).value_or(json()));
        EXPECT_EQ(json::parse(loaded.getPlayerData()).size(), 43);
    }
}

// Both saves are within the size that is read, but the game used to write them back longer than that, so the next start
// found the save damaged and began anew.
TEST_F(Player, AnOverlongOrBrokenTextIsCutAndTheSaveStillLoadsOnceSavedAgain) {
    // U+FFFD takes three bytes, so 64 of them are 192 bytes: the limit of 64 counts characters.
    std::string mended;
    for (int n = 0; n < 64; ++n) mended += "\uFFFD";
    // Uncut, the first leaves 20 bytes for all the other keys. In the second each bad byte turns
    // into three, and 400000 would become 1200000, past 1 << 20.
    const std::pair<std::string, std::string> cases[] = {
        {std::string((1 << 20) - 20, 'a'), std::string(64, 'a')},
        {std::string(400000, '\xFF'), mended},
    };
    for (const auto& [saved, cut] : cases) {
        MPlayer loaded;
        loaded.update(MPlayer::decodeSave(MPlayer::encodeSave({{"login", saved}})).value());
        EXPECT_TRUE(loaded.login == cut) << loaded.login.size() << " bytes";
        EXPECT_TRUE(MPlayer::decodeSave(MPlayer::encodeSave(loaded.getData())));
    }
}

TEST_F(Player, AChangeIsInTheFileBeforeItIsAnnounced) {
    start([](MPlayer& p) { p.money = 400; });
    const Owner listener;
    std::vector<double> seen;
    for (std::string_view event : {MPlayer::UPDATE_MONEY_REMOVE, MPlayer::UPDATE_FAN_ADD, MPlayer::UPDATE_RING})
        player().addEventListener(event, listener, [&](const Event& e) {
            // Notes the event's data, then money plus fans as the file holds them at that moment.
            // Buying 500 fans for 100 gives 300 + 500 = 800 from the first event on; a file with
            // the money alone changed would give 300.
            seen.insert(seen.end(), {e.data, saved()->money + saved()->fans});
        });
    storage.writes = 0;
    player().update_buy_fanats(100, 500);
    player().update_ring(12);
    player().update_clan(250, 2);
    // The trade and the joining are written once each, whole, before their events go out in their order. The ring that
    // is not there changes nothing, and so writes nothing.
    EXPECT_THAT(seen, ElementsAre(100, 800, 500, 800, 12, 800, 250, 550));
    EXPECT_EQ(storage.writes, 2);
    EXPECT_EQ(saved()->clan_id, 2);
}

TEST_F(Player, ElapsedTimeIsCutForMostKeptForClansAndSaturatesAfter2038) {
    start();
    player().tm_club[1] = player().tm_clan_attack = player().tm_gym_reset = now() - 1500;
    EXPECT_EQ(player().getTimeClub(1), 1);
    EXPECT_EQ(player().getTimeClub(7), 0);
    EXPECT_EQ(player().getTimeLife("gym"), 1);
    EXPECT_EQ(player().getTimeClanAttack(), 1.5);
    // 2.3e12 ms since a stamp of 0 is 2.3e9 seconds, more than INT_MAX, 2147483647.
    clock.origin = 2.3e12;
    player().tm_daily = 0;
    EXPECT_EQ(player().getTimeClub(2), INT_MAX);
    EXPECT_EQ(player().getTimeDaily(), INT_MAX);
}

TEST_F(Player, TheClanStateTakesSoundEntriesAndMovesByExactHundredths) {
    MPlayer member;
    member.clan_id = 1;
    // Percents arrive in hundredths, 312 for 3.12, and a clan_id may be text. Clan 5, the "inf"
    // and the bare 7 are passed over, so clans 2 and 4 keep 25 and 0.
    member.update_clans(
        json::parse(R"([{"clan_id":"3","percent":312,"population":40}, {"clan_id":1,"percent":804,"population":1},
                                        {"clan_id":5,"percent":1,"population":1}, {"clan_id":2,"percent":"inf","population":1}, 7])"),
        json::parse(R"([{"user_name":"a","user_clan_id":2,"clan_id":9,"time":5}, {"user_name":"b"}])"));
    EXPECT_THAT(member.clan_territory.items, ElementsAre(8.04, 25, 3.12, 25));
    EXPECT_THAT(member.clan_population.items, ElementsAre(1, 0, 40, 0));
    EXPECT_EQ(member.players_clan_attack.size(), 1);
    // Each attack moves 0.01 from clan 3 to the member's clan 1: 8.04 + 0.96 = 9. The match is
    // exact, so the drift of 96 added doubles would fail.
    for (int attack = 0; attack < 96; ++attack) member.update_clan_territory(3);
    EXPECT_THAT(member.clan_territory.items, ElementsAre(9, 25, 2.16, 25));
}

TEST_F(Player, ACopyTakesASnapshotAndItsDefaultsForWhateverIsUnusable) {
    MPlayer own;
    // 0 is a usable wall but not a usable face, which becomes 1 in the copy.
    own.face_id = 0, own.soundcard_id = 3, own.respects = 1200, own.wall_id = 0;
    own.alboms.assign(12, {1, "Хит", 9});
    EXPECT_THAT(own.getPlayerData(), ::testing::HasSubstr(R"("respects":1200,)"));
    const MPlayerRaiting copy(Parser::decodeJson(own.getPlayerData()).value(), 1500);
    EXPECT_THAT((std::array{copy.face_id, copy.soundcard_id, copy.wall_id, copy.mobile_id}), ElementsAre(1, 3, 0, 1));
    EXPECT_THAT((std::array{copy.respect_top, copy.respects}), ElementsAre(1500, 1200));
    EXPECT_EQ(copy.alboms.size(), 12);

    // Valid JSON, but 300000 levels deep, which could exhaust the stack of a parser that recurses.
    const std::string abyss = std::string(300000, '[') + std::string(300000, ']');
    for (const std::string& text : {"7"s, abyss, R"({"login":5,"hair_id":"2","fans":null,"alboms":)" + abyss + "}"}) {
        const MPlayerRaiting hostile(Parser::decodeJson(text).value(), 0);
        EXPECT_EQ(hostile.login, "MC NoName");
        EXPECT_EQ(hostile.hair_id, 1);
        EXPECT_THAT(hostile.alboms, IsEmpty());
    }
}

}  // namespace
}  // namespace kivor::test
