// A whole career played by taps against the real server, from an empty folder to a visit in another player's room.
#include <filesystem>

#include "platform/base/Numbers.h"
#include "tests/support/Battle.h"
#include "tests/support/ClanPlay.h"
#include "tests/support/FanTrade.h"
#include "tests/support/GameTest.h"
#include "tests/support/Jobs.h"
#include "tests/support/Rating.h"

namespace kivor::test {
namespace {

constexpr double kHour = 3600, kDay = 86400, kWeek = 604800;
constexpr const char *kMe = "Кивер", *kNeighbour = "Соседка", *kAlbum = "Первый блин";

struct Purse {
    double money = 0, respect = 0, fans = 0;
};

// What each step pays or costs, in the figures that its screen announces.
constexpr Purse kDailyBonus{0, 20}, kJob{10}, kFirstTierContract{100}, kHundredDollarsOfFans{-100, 0, 500},
    kFlawlessFirstClub{10, 10, 10}, kClanOfAQuarter{-250}, kAttackWon{15, 30};

Purse purchase(int cost, int respect) { return {static_cast<double>(-cost), static_cast<double>(respect)}; }

class Career : public GameTest {
protected:
    Career() { connect(real_); }

    // Everything that the player has is known to the test, which checks it against the save.
    void expectSaved() const {
        const auto save = saved();
        EXPECT_THAT((std::array{save->money, save->respects, save->fans}),
                    ElementsAre(purse_.money, purse_.respect, purse_.fans));
    }

    void earn(const Purse& gain) {
        purse_ = {purse_.money + gain.money, purse_.respect + gain.respect, purse_.fans + gain.fans};
    }

    // Starts the game again on its save. The daily bonus is due a full day after the last one, and taken.
    void relaunch() {
        restart();
        const bool isDue = !lastBonus_ || now() - *lastBonus_ >= kDay * 1000;
        ASSERT_EQ(shows("txt_daily"), isDue);
        if (isDue) {
            tap("txt_daily_take");
            lastBonus_ = now();
            earn(kDailyBonus);
        }
        expectSaved();
    }

    void registerAs(const std::string& nickname) {
        restart();
        ASSERT_TRUE(shows("txt_register_name"));
        tap("txt_login");
        keyDown({.code = 'A', .control = true});
        type(nickname);
        tap("txt_save");
        awaitAnswers();
        EXPECT_EQ(saved()->login, nickname);
    }

    // Another phone: its player is on the server, and nothing of them is left in this folder.
    void registerNeighbour() {
        registerAs(kNeighbour);
        for (const auto& file : std::filesystem::directory_iterator(folder.file(""))) std::filesystem::remove_all(file);
    }

    void registerMyself() {
        registerAs(kMe);
        purse_ = {saved()->money};
        EXPECT_TRUE(shows("txt_tutorial_1_1"));
        EXPECT_FALSE(shows("txt_daily"));
    }

    // It buys the first microphone and starts the first track.
    void playTutorial() {
        constexpr const char* kOk = "btn_tutorial_ok";
        tap(kOk, kOk, "txt_studio", kOk, "btn_buy", "btn_bui_shop", "btn_rec", "txt_rec_start", "btn_close");
        tap("btn_return", "txt_cariere", "txt_club", kOk);
        EXPECT_TRUE(canTap("btn_club_1"));
        const DAppartament micro = DConfig::getAppartaments("micro").at(0);
        earn(purchase(micro.cost, micro.respect));
        expectSaved();
        EXPECT_TRUE(saved()->isRec);
    }

    // One job an hour; each pays when its closing screen is tapped.
    void work(const std::string& job, const std::function<void()>& play) {
        SCOPED_TRACE(job);
        relaunch();
        openLife(*this);
        tap("btn_works", job);
        play();
        wait(8);
        tap("txt_car_close");
        earn(kJob);
        expectSaved();
        EXPECT_FALSE(canTap("btn_works"));
        skip(kHour);
    }

    void doEveryJob() {
        work("btn_car", [&] { scrub(*this, 1000); });
        work("btn_shino", [&] {
            pump(*this, 15, 6);
            EXPECT_TRUE(shows("txt_monometr_complete"));
        });
        work("btn_sound", [&] {
            for (int kind = 1; kind <= 6; ++kind) placePart(*this, kind);
        });
    }

    // The cheapest cap is bought, worn at once, and still worn after a restart.
    void dress() {
        const DGarment cap = DConfig::hairs.at(1);
        relaunch();
        tap("txt_player", "btn_shop", "btn_cap", "tab_2");
        earn(purchase(cap.cost, cap.respects));
        expectSaved();
        relaunch();
        tap("txt_player");
        EXPECT_FALSE(findAll(numbered("hair_", cap.id), find("settings_figure")).empty());
        EXPECT_TRUE(findAll("hair_1", find("settings_figure")).empty());
    }

    void equipStudio() {
        const DAppartament card = DConfig::getAppartaments("sound_card").at(0);
        relaunch();
        tap("txt_studio", "btn_buy", "btn_next", "btn_bui_shop");
        earn(purchase(card.cost, card.respect));
        expectSaved();
        EXPECT_EQ(saved()->soundcard_id, card.id);
    }

    // The tutorial's track and nine more, each collected after the clock has moved on by its recording time.
    void recordAlbum() {
        for (int track = 1; track <= 10; ++track) {
            skip(DConfig::tm_rec);
            relaunch();
            tap("txt_studio", "btn_rec");
            wait(3);
            EXPECT_EQ(saved()->tracks.size(), track);
            if (track < 10) tap("txt_rec_start");
        }
        EXPECT_FALSE(shows("txt_rec_start"));
        tap("albom_name");
        keyDown({.code = 'A', .control = true});
        type(kAlbum);
        tap("txt_save");
        const auto save = saved();
        ASSERT_EQ(save->alboms.size(), 1);
        EXPECT_EQ(save->alboms[0].name, kAlbum);
        EXPECT_EQ(save->alboms[0].quality, 1) << "a microphone and a sound card";
        EXPECT_THAT(save->tracks, IsEmpty());
    }

    // The first tier of the radio and of a label, which ask for an album and no fans.
    void signContracts() {
        relaunch();
        tap("txt_cariere", "txt_contract");
        for (const char* kind : {"txt_radio", "txt_label"}) {
            tap(kind);
            tapAt(spotOf(find("btn_contract_ok", find("contract_1"))));
            EXPECT_FALSE(findAll("txt_contract_ready", find("contract_1")).empty()) << kind;
            earn(kFirstTierContract);
            expectSaved();
            tap("btn_return");
        }
    }

    void tradeForFans() {
        relaunch();
        openLife(*this);
        tap("btn_fanat");
        slideFanTrade(*this, 0.5);
        tap("txt_fanat_buy");
        earn(kHundredDollarsOfFans);
        expectSaved();
        tap("btn_close");
        EXPECT_EQ(textOf("txt_money"), std::to_string(toInt(purse_.money)));
        EXPECT_EQ(textOf("txt_fan"), std::to_string(toInt(purse_.fans)));
    }

    // The first battle also asks for the game's rating.
    void winClubBattle() {
        relaunch();
        openClubs(*this);
        startBattle(*this, 1);
        answer(*this, 10, 0);
        tap("txt_club_closed");
        earn(kFlawlessFirstClub);
        expectSaved();
        tap("btn_close");
        EXPECT_TRUE(saved()->isRate);
    }

    // A week on, both are open again and pay again.
    void renewContracts() {
        skip(kWeek);
        relaunch();
        tap("txt_cariere", "txt_contract");
        for (const char* kind : {"txt_radio", "txt_label"}) {
            tap(kind);
            wait(1.1);
            tapAt(spotOf(find("btn_contract_ok", find("contract_1"))));
            earn(kFirstTierContract);
            tap("btn_return");
        }
        expectSaved();
    }

    // The server's fresh city gives each clan a quarter, which sets the price; an attack won takes a unit of it.
    void joinClanAndAttack() {
        relaunch();
        openClanHub(*this);
        tap("btn_south");
        awaitAnswers();
        earn(kClanOfAQuarter);
        expectSaved();
        EXPECT_EQ(saved()->clan_id, 3);
        EXPECT_EQ(textOf("clan_share"), "25.00% города");

        winAttackOn(*this, "rival_2");
        earn(kAttackWon);
        expectSaved();
        EXPECT_EQ(textOf("clan_share"), "25.01% города");
        awaitAnswers();
    }

    // The respect reaches the server when the game starts.
    void visitNeighbour() {
        relaunch();
        tap("txt_raiting");
        awaitAnswers();
        const std::string mine = "1. " + std::string(kMe) + " " + std::to_string(toInt(purse_.respect));
        EXPECT_THAT(ratingRows(), ElementsAre(mine, "2. " + std::string(kNeighbour) + " 0"));

        const Node& row = *find<Sprite>("raiting_rows").children().at(1);
        tapAt(spotOf(find("btn_studio", row)));
        EXPECT_EQ(textOf("txt_player_name"), kNeighbour);
        EXPECT_FALSE(shows("txt_room_you"));
        EXPECT_TRUE(shows("txt_not_alboms"));
        tap("btn_close", "btn_close", "btn_room");
        EXPECT_EQ(textOf("txt_player_name"), kMe);
        EXPECT_TRUE(shows("\"" + std::string(kAlbum) + "\""));
        EXPECT_TRUE(shows("bg_south"));
    }

private:
    RealServer real_;
    Purse purse_{};
    std::optional<double> lastBonus_;
};

TEST_F(Career, IsPlayedByTapsFromRegistrationToAVisitInAnotherPlayersRoom) {
    registerNeighbour();
    registerMyself();
    playTutorial();
    doEveryJob();
    dress();
    equipStudio();
    recordAlbum();
    signContracts();
    tradeForFans();
    winClubBattle();
    renewContracts();
    joinClanAndAttack();
    visitNeighbour();
}

}  // namespace
}  // namespace kivor::test
