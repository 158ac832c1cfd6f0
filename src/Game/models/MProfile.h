// What others can see of a player. The avatar and the room draw this, be it the own player's or a visited one's.
#pragma once

#include <vector>

#include "Game/Game.h"
#include "Game/models/MItem.h"
#include "Game/models/studio/MAlbom.h"

namespace game {

struct MProfile {
    // The level owned of a kind of studio equipment, as the catalogue names the kinds; 0 for none.
    int getEquipmentLevel(const std::string& type) const;
    // 0 to 9: what an album released now would get.
    int getStudioQuality() const;

    double id = 0, level = 0;
    std::string login = "MC NoName";
    double money = 0, respects = 0, fans = 0;

    // Ids of catalogue records; 0 where nothing is worn.
    bool exclusive_face = false;
    int exclusive_face_id = 1, face_id = 1, eye_id = 1, nose_id = 1, rot_id = 1, skin_id = 1;
    int hair_id = 1, body_id = 1, leg_id = 1, boot_id = 1;
    int jaket_id = 0, glass_id = 0, brace_id = 0, short_neck_id = 0, long_neck_id = 0, mobile_id = 0;
    Numbered<int, 9> ring_id;  // slot N holds N or 0

    std::vector<MItem> inventory;
    std::vector<MTrack> tracks;
    std::vector<MAlbom> alboms;

    int micro_id = 0, scratcher_id = 0, miksher_id = 0, soundcard_id = 0, bitmashine_id = 0, sintezator_id = 0;
    int wall_id = 0, clan_id = 0;
};

}  // namespace game
