/*
 * Checks that a stamp lying in the future is pulled back to the present, for recordings,
 * contracts, clubs, jobs, training, the daily bonus and the clan's actions. Each row of one table
 * says how to set the stamp, which screen to open and how to tell that the action is open; a
 * single loop then plays the row on a fresh player, moving simulated time and restarting the game.
 * Stamps are in milliseconds and periods in seconds.
 */
#include "Game/utils/TimeUtils.h"
#include "tests/support/Battle.h"
#include "tests/support/ClanPlay.h"
#include "tests/support/GameTest.h"
#include "tests/support/Jobs.h"

namespace kivor::test {
namespace {

using Clocks = GameTest;

constexpr double kYearMs = 365 * 86400e3;
// A countdown shown a moment after its screen opened has lost no more than these seconds.
constexpr int kSecondsToShow = 2;

// An open fight holds a btn_def in its own node, and a closed one does not.
bool isFightOpen(const std::string& fight) { return !Harness::findAll("btn_def", Harness::find(fight)).empty(); }

// The fans and the album for which the first tier of each contract can be signed.
void signable(MPlayer& p) {
    p.fans = 500;
    p.alboms.emplace_back(1, "LP", 3);
}

// Looks for the exact countdown text of the period and of the next two seconds: for 3600 that is
// 3600, 3599 and 3598. A stamp left a year ahead would show far more and match none of them.
bool showsACountdownFrom(int period) {
    const std::vector<std::string> shown = Harness::texts();
    for (int lost = 0; lost <= kSecondsToShow; ++lost)
        if (std::ranges::count(shown, TimeUtils::SecToFullTimeString(period - lost)) > 0) return true;
    return false;
}

// Each stamp of the player a year ahead, as a clock set forward and then back leaves it: its action counts from the
// start, shows no more than its period, and opens when the period has passed, across restarts.
TEST_F(Clocks, AStampAheadOfTheClockCountsFromNow) {
    server.answers["getClans"] = R"({"response": {"clans_data": [], "users_data": []}})";
    const auto openContracts = [this](const char* tab) {
        return [this, tab] {
            tap("txt_cariere", "txt_contract", tab);
            wait(1.1);
        };
    };
    // Takes a pointer to member, so that one lambda serves both radio and label. The player is
    // looked up at each call, because restarts lie between the calls.
    const auto contractEnded = [](Numbered<bool, 4> MPlayer::*isSigned) {
        return [isSigned] { return !(Harness::player().*isSigned)[1]; };
    };
    // For a recording, open means that the track is finished, and for a contract that it has run
    // out. Rows without hasCountdown are checked just for being closed and then open.
    const struct {
        const char* what;
        double period;
        std::function<void(MPlayer&, double ahead)> prepare;
        std::function<void()> open;
        std::function<bool()> isOpen;
        bool hasCountdown;
    } cases[] = {
        {"a recording", DConfig::tm_rec,
         [](MPlayer& p, double ahead) { p.micro_id = 1, p.isRec = true, p.tm_rec = ahead; },
         [this] {
             tap("txt_studio", "btn_rec");
             wait(1.1);
         },
         [] { return player().tracks.size() == 1; }, true},
        {"a radio contract", DConfig::tm_contract,
         [](MPlayer& p, double ahead) { signable(p), p.isContractRadio[1] = true, p.tm_contract_radio[1] = ahead; },
         openContracts("txt_radio"), contractEnded(&MPlayer::isContractRadio), true},
        {"a label contract", DConfig::tm_contract,
         [](MPlayer& p, double ahead) { signable(p), p.isContractLabel[1] = true, p.tm_contract_label[1] = ahead; },
         openContracts("txt_label"), contractEnded(&MPlayer::isContractLabel), true},
        {"a club", DConfig::getClubTime(1), [](MPlayer& p, double ahead) { p.tm_club[1] = ahead; },
         [this] { openClubs(*this); }, [] { return shows("btn_club_1_on"); }, true},
        {"the jobs", DConfig::tm_work_reset, [](MPlayer& p, double ahead) { p.tm_work_reset = ahead; },
         [this] { openLife(*this); }, [] { return canTap("btn_works"); }, false},
        {"the gym", DConfig::tm_gym_reset, [](MPlayer& p, double ahead) { p.tm_gym_reset = ahead; },
         [this] { openLife(*this); }, [] { return canTap("btn_gym"); }, false},
        {"break dance", DConfig::tm_breik_reset, [](MPlayer& p, double ahead) { p.tm_brake_reset = ahead; },
         [this] { openLife(*this); }, [] { return canTap("btn_brake"); }, false},
        {"the daily bonus", DConfig::tm_daily, [](MPlayer& p, double ahead) { p.tm_daily = ahead; }, [] {},
         [] { return shows("txt_daily"); }, false},
        {"a clan attack", DConfig::tm_clan_attack_reset,
         [](MPlayer& p, double ahead) { p.clan_id = 1, p.tm_clan_attack = ahead; }, [this] { openClanHub(*this); },
         [] { return isFightOpen("clan_attack"); }, false},
        {"a clan defence", DConfig::tm_clan_defence_reset,
         [](MPlayer& p, double ahead) { p.clan_id = 1, p.tm_clan_defence = ahead; }, [this] { openClanHub(*this); },
         [] { return isFightOpen("clan_defence"); }, false},
        {"the clan income", DConfig::tm_clan_money_reset,
         [](MPlayer& p, double ahead) { p.clan_id = 1, p.tm_clan_money = ahead; }, [this] { openClanHub(*this); },
         [] { return shows("clan_income"); }, false},
    };
    for (const auto& [what, period, prepare, open, isOpen, hasCountdown] : cases) {
        SCOPED_TRACE(what);
        start([&, prepare = prepare](MPlayer& p) { prepare(p, now() + kYearMs); });
        open();
        EXPECT_FALSE(isOpen());
        if (hasCountdown) {
            EXPECT_TRUE(showsACountdownFrom(static_cast<int>(period)));
        }

        // A week's wait makes the day's bonus due as well, which would cover the other screens.
        const bool isTheBonus = std::string_view(what) == "the daily bonus";
        const auto reopen = [&, open = open] {
            restart();
            if (!isTheBonus && shows("txt_daily")) tap("txt_daily_take");
            open();
        };
        // Ten seconds before the end the action must still be closed, and after ten more it must
        // be open. The restart between the two shows that the corrected stamp was saved: if the
        // count began again at each start, the second check would find nearly the whole period
        // left.
        skip(period - 10);
        reopen();
        EXPECT_FALSE(isOpen());
        skip(10);
        reopen();
        EXPECT_TRUE(isOpen());
    }
}

}  // namespace
}  // namespace kivor::test
