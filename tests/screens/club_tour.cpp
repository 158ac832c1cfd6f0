#include "tests/screens/Tour.h"
#include "tests/support/Battle.h"

namespace kivor::test {

TOUR(ClubList) {
    start([this](MPlayer& player) {
        player.fans = 12000;
        player.tm_club[2] = now() - 4000e3;
        // Made under a clock that was a year ahead: it shows no more than the club's own period.
        player.tm_club[1] = now() + 365 * 86400e3;
    });
    openClubs(*this);
    shoot("club_list");
    tap("btn_club_3");
    shoot("club_start");
    tap("txt_go");
    wait(4.2);
    shoot("club_countdown");
}

TOUR(ClubBattles) {
    start([](MPlayer& player) { player.fans = 1e6; });
    openClubs(*this);
    shoot("club_list_open");
    for (int club = 1; club <= 6; ++club) {
        startBattle(*this, club);
        answer(*this, 3, 1);
        wait(2.2);
        shoot(numbered("club_quiz_", club));
        answer(*this, 6, 0);
        if (club == 5) shoot("club_result");
        tap("txt_club_closed");
    }
}

}  // namespace kivor::test
