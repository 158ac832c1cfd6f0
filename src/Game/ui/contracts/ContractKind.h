// All that tells the contracts with the radio from those with labels.
#pragma once

#include "Game/data/config/DConfig.h"
#include "Game/models/MPlayer.h"

namespace game {

struct ContractKind {
    static constexpr int kTiers = 4;

    const char* name;  // as in the keys of its texts and in its picture's name
    Numbered<int, kTiers> leastQuality;
    Numbered<bool, kTiers> MPlayer::*isSigned;
    Numbered<double, kTiers> MPlayer::*signedAt;
    double (MPlayer::*secondsSinceSigning)(int id);
};

inline constexpr ContractKind kRadioContracts{"radio", DConfig::quality_contract_radio, &MPlayer::isContractRadio,
                                              &MPlayer::tm_contract_radio, &MPlayer::getTimeContractRadio};
inline constexpr ContractKind kLabelContracts{"label", DConfig::quality_contract_label, &MPlayer::isContractLabel,
                                              &MPlayer::tm_contract_label, &MPlayer::getTimeContractLabel};

}  // namespace game
