// The two contract screens.
#pragma once

#include "Game/GameBase.h"
#include "Game/ui/contracts/TContract.h"

namespace game {

// Needs initView before show, since both screens are null until then.
class VContractBase {
public:
    // "radio" or "label"; anything else shows nothing.
    void show(const std::string& type) const {
        // The two checks are independent, and a type that matches neither name falls through both.
        if (type == kRadioContracts.name) t_contract_radio->show();
        if (type == kLabelContracts.name) t_contract_label->show();
    }

    TContractRadio* t_contract_radio = nullptr;
    TContractLabel* t_contract_label = nullptr;

protected:
    // The label screen is added second, so it lies above the radio one.
    void initView() {
        t_contract_radio = &GameBase::core->add<TContractRadio>();
        t_contract_label = &GameBase::core->add<TContractLabel>();
    }
};

class VContract : public VContractBase {
public:
    void init() { initView(); }
};

}  // namespace game
