/*
 * Shows one tier in one of four states. setUp takes a snapshot of the player's state, keeps it for
 * isStale to compare with later, and builds the view that fits. Signing and running out both write
 * the player's contract fields through the member pointers of the kind, save, and then call the
 * owner, which replaces this tab. That call therefore has to be the last thing either method does.
 */
#include "Game/ui/contracts/TContractTab.h"

#include "Game/Screen.h"
#include "Game/utils/ui/TextSlot.h"

namespace game {
namespace {

// From the top left corner of the tier's sheet.
constexpr double kMiddle = TContractTab::kWidth / 2, kAlbomStep = 19.5;
constexpr Point kPictureCentre{kMiddle, 266}, kSignCentre{kMiddle - 4, 421};
constexpr TextSlot kState{{8, 334, 197, 50}, DLang::FONT_FGM, 18, DLang::INK};
constexpr TextSlot kFigure{{12, 382, 189, 40}, DLang::FONT_FGH, 30, DLang::PURPLE};
constexpr TextSlot kFirstAlbom{{12, 195, 189, 21}, DLang::FONT_FGM, 17, DLang::INK};
// The time shares the box of the fans figure, as a tier never shows both.
constexpr TextSlot kTime{kFigure.box, DLang::FONT_FGH, 23, DLang::PURPLE};

}  // namespace

TContractAlbom::TContractAlbom(const std::string& name) {
    const TextSlot row{
        {0, 0, kFirstAlbom.box.width, kFirstAlbom.box.height}, kFirstAlbom.font, kFirstAlbom.size, kFirstAlbom.color};
    row.addNameTo(*this).showName(name);
}

TContractTab::TContractTab(const Terms& terms, std::function<void()> onChange)
    : terms_(terms), onChange_(std::move(onChange)) {}

void TContractTab::setUp(const ContractKind& kind) {
    kind_ = &kind;
    // The snapshot must be taken before the view is built: showOffer reads isSignable from it.
    look_ = lookNow();
    switch (look_.state) {
        case State::FansShort: showFansNeeded(); break;
        case State::NoAlbum: showState("bg_contract_empty", "txt_not_alboms"); break;
        case State::Signed: showCountdown(); break;
        case State::Open: showOffer(); break;
    }
}

TContractTab::Look TContractTab::lookNow() const {
    const auto& alboms = player().alboms;
    const int least = kind_->leastQuality[terms_.id];
    // A least quality of 0 accepts any album, whatever its quality.
    const bool isSignable =
        std::ranges::any_of(alboms, [least](const MAlbom& albom) { return least == 0 || albom.quality >= least; });
    // The order of the checks decides what is shown: fans, then albums, then a signed contract.
    // With min_fans 500, a player with 499 fans sees the fans needed, and one with 500 passes on
    // to the next check.
    if (terms_.min_fans > 0 && player().fans < terms_.min_fans) return {State::FansShort, 0, false};
    if (alboms.empty()) return {State::NoAlbum, 0, false};
    if ((player().*kind_->isSigned)[terms_.id]) return {State::Signed, 0, false};
    // The number of albums counts only in this state, so a new album makes an open tier stale but
    // leaves a running countdown alone.
    return {State::Open, alboms.size(), isSignable};
}

void TContractTab::showState(const std::string& picture, const std::string& key) {
    centreAt(add<TPicture>("register", picture), kPictureCentre);
    kState.addTo(*this, DLang::getText(key));
}

void TContractTab::showFansNeeded() {
    showState("bg_contract_locked", "txt_min_fans_name");
    kFigure.addTo(*this, std::to_string(terms_.min_fans));
}

void TContractTab::showOffer() {
    double y = kFirstAlbom.box.y;
    for (const MAlbom& albom : player().alboms) {
        add<TContractAlbom>({kFirstAlbom.box.x, y}, albom.name);
        // The rows start at y 195, 214.5, 234 and so on, one for each album.
        y += kAlbomStep;
    }
    // The names are listed even when no album is good enough; just the button is left out.
    if (!look_.isSignable) return;

    auto& btn_sign = add<TextToButton>("register", "btn_contract_ok", DLang::ui("txt_contract_ok"));
    btn_sign.setTextFormat(DLang::FONT_FGH, 22, DLang::LABEL).setTextPosition(0, -3).onClick([this] { sign(); });
    centreAt(btn_sign, kSignCentre);
}

void TContractTab::showCountdown() {
    showState("bg_contract_signed", "txt_contract_ready");
    // The field must exist before the timer starts, because tick writes into it.
    txt_time = &kTime.addShrinkingTo(*this, "", "txt_contract_time");
    tm_contract.start();
}

void TContractTab::sign() {
    {
        // The batch spans the signing and the payment, and ends with this block, before the owner
        // rebuilds the tiers.
        const MPlayer::Batch signing = player().batch();
        store(true, TimeUtils::now());
        player().add_money(terms_.money);
    }
    onChange_();
}

void TContractTab::tick() {
    const double elapsed = (player().*kind_->secondsSinceSigning)(terms_.id);
    Log::log("Времени прошло с начала заключения контракта: " + numberText(elapsed));
    // The rest is worked out from the time since signing at every tick, not counted down, so late
    // ticks add no error.
    const int left = toInt(DConfig::tm_contract - elapsed);
    txt_time->setText(TimeUtils::SecToFullTimeString(left));
    if (left > 0) return;
    // The contract is cleared first; otherwise the rebuilt tier would find it still signed and
    // start its countdown again.
    store(false, 0);
    onChange_();
}

void TContractTab::store(bool isSigned, double stamp) {
    (player().*kind_->isSigned)[terms_.id] = isSigned;
    (player().*kind_->signedAt)[terms_.id] = stamp;
    // Saving comes after both fields are set, so the flag and its stamp are stored together.
    player().save_game();
}

}  // namespace game
