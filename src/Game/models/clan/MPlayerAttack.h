// One line of the clan-war feed.
#pragma once

#include <string>

namespace game {

struct MPlayerAttack {
    std::string user_name;
    int user_clan_id = 0;  // the clan that was attacked
    int clan_id = 0;       // the attacker's own
    double time = 0;
};

}  // namespace game
