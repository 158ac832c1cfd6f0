// One tier of a contract screen. It shows the state that it was built in; only its countdown changes afterwards.
#pragma once

#include "Game/ui/contracts/ContractKind.h"
#include "Game/utils/UTimer.h"
#include "Game/utils/ui/TextToGUI.h"
#include "platform/display/Sprite.h"

namespace game {

// One album's row in an open tier: its name on one line.
class TContractAlbom : public Sprite {
public:
    explicit TContractAlbom(const std::string& name);
};

class TContractTab : public Sprite {
public:
    static constexpr double kWidth = 213;

    struct Terms {
        int id, min_fans, money;
    };

    // Calls back once the contract has been signed or has run out, to be built anew. It shows nothing of the player
    // until it is set up for its kind.
    TContractTab(const Terms& terms, std::function<void()> onChange);

    // Bind the sign button to that kind of contract and show the tier's state.
    void update_radio() { setUp(kRadioContracts); }
    void update_label() { setUp(kLabelContracts); }
    // Stops the countdown, if one runs.
    void stop_timer() { tm_contract.stop(); }

    // Whether the player has since changed what the tier shows: fans enough, an album, or a better one.
    bool isStale() const { return look_ != lookNow(); }

private:
    enum class State { FansShort, NoAlbum, Signed, Open };
    struct Look {
        State state;
        size_t alboms;
        bool isSignable;
        bool operator==(const Look&) const = default;
    };

    void setUp(const ContractKind& kind);
    Look lookNow() const;
    void showState(const std::string& picture, const std::string& key);
    void showFansNeeded();
    void showOffer();
    void showCountdown();
    void sign();
    void tick();
    void store(bool isSigned, double stamp);

    const ContractKind* kind_ = &kRadioContracts;
    Terms terms_;
    std::function<void()> onChange_;
    Look look_{};
    TextToGUI* txt_time = nullptr;
    UTimer tm_contract{*this, [this] { tick(); }, 1000};
};

}  // namespace game
