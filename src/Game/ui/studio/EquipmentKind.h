// The six kinds of studio equipment, in the order of the shop's pages.
#pragma once

#include "Game/models/MPlayer.h"

namespace game {

struct EquipmentKind {
    const char* type;  // as the catalogue names it
    void (MPlayer::*setLevel)(int);

    const char *slotType, *nameKey;
    Point slotPlace;  // on the studio's picture

    const char *captionKey, *pagePicture;
};

inline constexpr Numbered<EquipmentKind, 6> kEquipmentKinds{{{
    {"micro", &MPlayer::update_micro, "micro", "txt_micro", {320, 150}, "txt_micros", "micros"},
    {"sound_card",
     &MPlayer::update_sound_card,
     "soundcard",
     "txt_sound_card",
     {36, 148},
     "txt_sound_cards",
     "sound_cards"},
    {"miksher", &MPlayer::update_miksher, "miksher", "txt_micksher", {326, 372}, "txt_mikshers", "mikshers"},
    {"bitmashine",
     &MPlayer::update_bit_mashine,
     "bitmashine",
     "txt_bitmashine",
     {604, 148},
     "txt_bit_mashines",
     "bitmashines"},
    {"sintezator",
     &MPlayer::update_sintezator,
     "sintezator",
     "txt_sintezator",
     {48, 372},
     "txt_sintezators",
     "sintezators"},
    {"scratcher", &MPlayer::update_scrathcer, "scratcher", "txt_scratcher", {598, 372}, "txt_scratchers", "scratchers"},
}}};

}  // namespace game
