// A contract screen, the radio's or the labels': a board with four tiers.
#pragma once

#include "Game/ui/contracts/ContractKind.h"
#include "Game/ui/contracts/TContractTab.h"
#include "platform/display/Sprite.h"

namespace game {

class TContract : public Sprite {
public:
    // `setUp` readies a tier for the screen's kind.
    TContract(const ContractKind& kind, void (TContractTab::*setUp)());

    void show();
    // Builds the tiers anew from the player's present state.
    void update();
    void hide();

private:
    void addTier(int id);
    void dropTiers();
    // While it shows, a tier follows the fans, albums and money of the player.
    void follow();
    void buildHeads(Sprite& board) const;
    void buildExplanation(Sprite& board) const;
    std::string key(const std::string& ending) const { return std::string("txt_") + kind_.name + "_" + ending; }

    const ContractKind& kind_;
    void (TContractTab::*setUp_)();
    Sprite* tiers;
    Numbered<Ref<TContractTab>, ContractKind::kTiers> tabs_;
};

class TContractRadio : public TContract {
public:
    TContractRadio() : TContract(kRadioContracts, &TContractTab::update_radio) {}
};

class TContractLabel : public TContract {
public:
    TContractLabel() : TContract(kLabelContracts, &TContractTab::update_label) {}
};

}  // namespace game
