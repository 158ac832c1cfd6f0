/*
 * Keeps a fixed board and a changing layer of tiers apart. The constructor builds the board, with
 * its heads and explanation, once; show and update fill the layer from the player's state, and
 * hide empties it. While the screen is visible, changes in fans or money replace just the tiers
 * that have gone stale. A tier that is signed or runs out calls update, which replaces them all,
 * the caller included.
 */
#include "Game/ui/contracts/TContract.h"

#include "Game/Screen.h"
#include "Game/ui/TUpMenu.h"
#include "Game/utils/ui/TextSlot.h"
#include "Game/views/menu/VMenu.h"

namespace game {
namespace {

// The ids must run from 1 without a gap, since addTier finds a tier's terms at id - 1. A min_fans
// of 0 means that fans are not asked for.
constexpr TContractTab::Terms kTerms[ContractKind::kTiers] = {
    {.id = 1, .min_fans = 0, .money = 100},
    {.id = 2, .min_fans = 500, .money = 200},
    {.id = 3, .min_fans = 20000, .money = 300},
    {.id = 4, .min_fans = 500000, .money = 500},
};

// From the board's top left corner.
constexpr Point kFirstSheet{22, 24}, kTitleCentre{460, -20}, kPlatePlace{20, 511}, kSpeakerPlace{-16, 499};
constexpr double kSheetStep = 221;
constexpr TextSlot kExplanation{{98, 521, 718, 60}, DLang::FONT_FGM, 19, DLang::WHITE, Align::Left};

// From a sheet's.
constexpr TextSlot kTierName{{6, 107, 201, 27}, DLang::FONT_FGH, 21, DLang::INK};
constexpr TextSlot kReward{{6, 130, 201, 38}, DLang::FONT_FGH, 31, 0x1F8050};
constexpr TextSlot kQuality{{6, 165, 201, 22}, DLang::FONT_FGM, 16, 0x5A1F78};

At sheetOf(int id, std::string name = "") {
    // The third sheet starts at x 22 + 2 * 221 = 464.
    return {kFirstSheet.x + (id - 1) * kSheetStep, kFirstSheet.y, std::move(name)};
}

}  // namespace

TContract::TContract(const ContractKind& kind, void (TContractTab::*setUp)()) : kind_(kind), setUp_(setUp) {
    add<TBackground>();
    Sprite& board = add<Sprite>();
    board.setFrame(board.add<TPicture>("register", "bg_contracts").bounds());
    keepCentred(board);
    buildHeads(board);
    centreAt(board.add<TWorkName>(DLang::ui(key("name"))), kTitleCentre);
    buildExplanation(board);
    // The tiers have a layer of their own, so dropping its children leaves the board and the heads
    // in place. It is added after them and so lies on top.
    tiers = &board.add<Sprite>();
    add<TReturnButton>([this] { hide(); });
    setVisible(false);
    // The listeners stay on while the screen is hidden, which is why follow checks visibility
    // first.
    for (const std::string_view event :
         {MPlayer::UPDATE_FAN_ADD, MPlayer::UPDATE_MONEY_ADD, MPlayer::UPDATE_MONEY_REMOVE})
        player().addEventListener(event, *this, [this] { follow(); });
}

void TContract::buildHeads(Sprite& board) const {
    for (const auto& terms : kTerms) {
        Sprite& head = board.add<Sprite>(sheetOf(terms.id));
        kTierName.addTo(head, DLang::ui(key(std::to_string(terms.id))));
        kReward.addTo(head, "+" + std::to_string(terms.money) + "$");
        kQuality.addTo(head, DLang::ui(numbered("txt_quality_", terms.id)));
    }
}

void TContract::buildExplanation(Sprite& board) const {
    board.add<TPicture>({kPlatePlace.x, kPlatePlace.y}, "register", "bg_contract_desc");
    board.add<TPicture>({kSpeakerPlace.x, kSpeakerPlace.y}, "register", std::string("bg_contract_") + kind_.name);
    kExplanation.addTo(board, DLang::getText("txt_contract_desc"));
}

void TContract::show() {
    setVisible(true);
    update();
}

void TContract::update() {
    dropTiers();
    for (const auto& terms : kTerms) addTier(terms.id);
}

void TContract::dropTiers() {
    // The timers are stopped while their tiers still exist. Before the first opening the refs are
    // empty, hence the check.
    for (const auto& terms : kTerms)
        if (tabs_[terms.id]) tabs_[terms.id]->stop_timer();
    tiers->dropChildren();
}

void TContract::addTier(int id) {
    const TContractTab::Terms& terms = kTerms[id - 1];
    // The new tier is placed on its sheet by id, so one rebuilt alone lands where the old one was.
    tabs_[id] = tiers->add<TContractTab>(sheetOf(id, numbered("contract_", id)), terms, [this] { update(); });
    ((*tabs_[id]).*setUp_)();
}

// Only a tier whose look has changed is built anew, so the countdowns of the others go on as they were.
void TContract::follow() {
    if (!visible()) return;
    for (const auto& terms : kTerms)
        if (tabs_[terms.id] && tabs_[terms.id]->isStale()) {
            // The old tier must be gone before addTier puts a new ref in its slot, or both would
            // lie on the same sheet.
            tabs_[terms.id]->stop_timer();
            tabs_[terms.id].drop();
            addTier(terms.id);
        }
}

// The countdowns go with their tiers: a week that ends meanwhile is noticed at the next opening.
void TContract::hide() {
    setVisible(false);
    dropTiers();
    GameBase::v_up_panel->hide();
    GameBase::v_menu->show();
}

}  // namespace game
