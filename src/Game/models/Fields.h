// The keys of the snapshot and of the save, each named once, and how a field is read from and written to them.
#pragma once

#include <nlohmann/json.hpp>

#include "Game/models/MPlayer.h"

namespace game::fields {

using nlohmann::json;

// A member that is missing, or of the wrong kind, leaves the field as it is.
void read(const json& object, const std::string& key, double& field);
void read(const json& object, const std::string& key, int& field);
void read(const json& object, const std::string& key, bool& field);
void read(const json& object, const std::string& key, std::string& field);
void read(const json& object, const std::string& key, std::vector<MItem>& field);
void read(const json& object, const std::string& key, std::vector<MTrack>& field);
void read(const json& object, const std::string& key, std::vector<MAlbom>& field);

template <class Field>
json written(const Field& field) {
    return field;
}
// Without a fraction if it is whole.
json written(double field);
json written(const std::vector<MItem>& items);
json written(const std::vector<MTrack>& tracks);
json written(const std::vector<MAlbom>& alboms);

// Each of these calls `visit(key, field)`.

template <class Slots, class Visit>
void eachNumbered(const std::string& prefix, const char* suffix, Slots& slots, Visit visit) {
    for (int number = 1; number <= slots.kCount; ++number) visit(numbered(prefix, number) + suffix, slots[number]);
}

template <class Profile, class Visit>
void eachCareerNumber(Profile& p, Visit visit) {
    visit("login", p.login), visit("money", p.money), visit("respects", p.respects), visit("fans", p.fans);
}

// The parts without which there is no figure, so that 0 is no value for them.
template <class Profile, class Visit>
void eachBodyPart(Profile& p, Visit visit) {
    visit("face_id", p.face_id), visit("eye_id", p.eye_id), visit("nose_id", p.nose_id), visit("rot_id", p.rot_id);
    visit("hair_id", p.hair_id), visit("body_id", p.body_id), visit("leg_id", p.leg_id), visit("boot_id", p.boot_id);
    visit("skin_id", p.skin_id);
}

template <class Profile, class Visit>
void eachBelonging(Profile& p, Visit visit) {
    visit("exclusive_face", p.exclusive_face), visit("exclusive_face_id", p.exclusive_face_id);
    visit("jaket_id", p.jaket_id), visit("glass_id", p.glass_id), visit("brace_id", p.brace_id);
    visit("short_neck_id", p.short_neck_id), visit("long_neck_id", p.long_neck_id), visit("mobile_id", p.mobile_id);
    eachNumbered("ring_", "_id", p.ring_id, visit);
    visit("inventory", p.inventory), visit("tracks", p.tracks), visit("alboms", p.alboms);
    visit("micro_id", p.micro_id), visit("scratcher_id", p.scratcher_id), visit("miksher_id", p.miksher_id);
    visit("sound_card_id", p.soundcard_id), visit("bitmashine_id", p.bitmashine_id);
    visit("sintezator_id", p.sintezator_id), visit("wall_id", p.wall_id), visit("clan_id", p.clan_id);
}

// What the save holds and the snapshot does not, the identity aside.
template <class Player, class Visit>
void eachProgress(Player& p, Visit visit) {
    visit("isRec", p.isRec), visit("tm_rec", p.tm_rec);
    eachNumbered("isContractRadio_", "", p.isContractRadio, visit);
    eachNumbered("tm_contract_radio_", "", p.tm_contract_radio, visit);
    eachNumbered("isContractLabel_", "", p.isContractLabel, visit);
    eachNumbered("tm_contract_label_", "", p.tm_contract_label, visit);
    eachNumbered("tm_club_", "", p.tm_club, visit);
    visit("tm_work_reset", p.tm_work_reset), visit("tm_gym_reset", p.tm_gym_reset);
    visit("tm_brake_reset", p.tm_brake_reset), visit("tm_daily", p.tm_daily);
    visit("tm_clan_attack", p.tm_clan_attack), visit("tm_clan_defence", p.tm_clan_defence);
    visit("tm_clan_money", p.tm_clan_money), visit("isRate", p.isRate);
    visit("isTutorialComplete", p.isTutorialComplete);
}

inline auto readerOf(const json& object) {
    return [&object](const std::string& key, auto& field) { read(object, key, field); };
}

inline auto writerOf(json& object) {
    return [&object](const std::string& key, const auto& field) { object[key] = written(field); };
}

}  // namespace game::fields
