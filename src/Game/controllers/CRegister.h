// Gives a new player a nickname and an identity, and lets start-up go on.
#pragma once

#include <string>

namespace game {

class CRegister {
public:
    void onRegister(const std::string& nickname) const;
};

}  // namespace game
