/*
 * Shows a member's defence, attack and daily income, and opens or closes each by the time its
 * cool-down has left. The two fights only pass a click on to the callbacks given by the owner,
 * while the income is paid right here. Each cool-down reads a time from the player and calls back
 * with what is left, and that callback switches the widgets. After a stamp changes, update_tm must
 * run for the buttons to follow.
 */
#include "Game/ui/clan/TClanActions.h"

#include "Game/Screen.h"
#include "Game/ui/clan/Clans.h"

namespace game {
namespace {

constexpr double kButtonX = 26, kFightButtonY = 58;
constexpr double kDefenceY = 20, kAttackY = 154, kIncomeButtonY = 324;
constexpr Rect kStreet{20, 2, 232, 52}, kTakeMoney{20, 290, 232, 30}, kReload{24, 292, 224, 94},
    kIncomeNote{20, 394, 232, 40}, kButtonLabel{56, 4, 108, 50};
constexpr Color kDefenceColor = 0xFECDCD, kAttackColor = 0xC5F1BE;

}  // namespace

// Members are built in the order of their declaration, and two depend on it: the line's key is
// read from street_, and the label is placed on the face of btn.
TClanFight::TClanFight(std::string street, Color color, const std::string& labelKey, std::function<void()> onClick)
    : street_(std::move(street)),
      txt_street(addProse(*this, kStreet, 18, street_ + "_true").setColor(color)),
      btn(add<TextToButton>({kButtonX, kFightButtonY}, "clan", "btn_def")),
      txt_label(addLabel(btn.face(), kButtonLabel, 24, DLang::ui(labelKey))) {
    btn.onClick(std::move(onClick));
}

void TClanFight::setOpen(bool isOpen) {
    // Only the open attack's call turns its breaks into lines; the other three are shown as they stand.
    const std::string key = street_ + (isOpen ? "_true" : "_false");
    txt_street.setText(key == "txt_street_2_true" ? DLang::getText(key) : DLang::ui(key));
    btn.setTextureUp("clan", isOpen ? "btn_def" : "btn_def_close");
    // Dark on the gold of an open button, as every gold button is labelled; white on the closed one.
    txt_label.setColor(isOpen ? DLang::LABEL : DLang::WHITE);
    // The click handler does not ask about the cool-down, so it is this switch that keeps a closed
    // fight from being started.
    btn.setTouchable(isOpen);
}

// The callbacks use defence, attack and income, which are set only in the body below. No cool-down
// may be updated before the body is done. A time left of 0 or less means open.
TClanActions::TClanActions(std::function<void()> onDefence, std::function<void()> onAttack)
    : tm_defence(
          *this, DConfig::tm_clan_defence_reset, [] { return player().getTimeClanDefence(); },
          [this](int left) { defence->setOpen(left <= 0); }),
      tm_attack(
          *this, DConfig::tm_clan_attack_reset, [] { return player().getTimeClanAttack(); },
          [this](int left) { attack->setOpen(left <= 0); }),
      tm_money(
          *this, DConfig::tm_clan_money_reset, [] { return player().getTimeClanMoney(); },
          [this](int left) { showIncome(left <= 0); }) {
    add<TPicture>("clan", "bg_actions");
    defence = &add<TClanFight>({0, kDefenceY, "clan_defence"}, "txt_street_1", kDefenceColor, "txt_clan_deffence",
                               std::move(onDefence));
    attack = &add<TClanFight>({0, kAttackY, "clan_attack"}, "txt_street_2", kAttackColor, "txt_clan_attack",
                              std::move(onAttack));
    addIncome();
}

void TClanActions::addIncome() {
    income = &add<Sprite>();
    addProse(*income, kTakeMoney, 18, "txt_take_money");
    auto& btn_give_money =
        income->add<TextToButton>({kButtonX, kIncomeButtonY, "clan_income"}, "clan", "btn_give_money");
    btn_give_money.onClick([this] { takeIncome(); });
    txt_income = &addFigure(btn_give_money.face(), kButtonLabel, 29).setGlow(DLang::YELOW, 1, 2);
    // The waiting text and the note hang on this sprite and not on the income sprite, so they can
    // still be seen when that one is hidden.
    txt_money_reload = &addProse(*this, kReload, 18, "txt_clan_money_reload");
    addProse(*this, kIncomeNote, 15, "txt_income_desc");
}

void TClanActions::update() {
    // The income follows the clan's share, which can change between two visits, so the text is set
    // anew each time.
    txt_income->setText(moneyText(dailyIncome(player().clan_id)));
    update_tm();
}

void TClanActions::update_tm() {
    for (UCooldown* cooldown : {&tm_defence, &tm_attack, &tm_money}) cooldown->update();
}

void TClanActions::showIncome(bool isOpen) {
    // The button and the waiting text lie in the same area, so exactly one of them is shown.
    income->setVisible(isOpen);
    txt_money_reload->setVisible(!isOpen);
}

void TClanActions::takeIncome() {
    {
        // The batch lasts to the end of this block, so the money and the stamp are written
        // together, and before the buttons are refreshed. Inside the block its name hides the
        // member income.
        const MPlayer::Batch income = player().batch();
        player().add_money(dailyIncome(player().clan_id));
        player().tm_clan_money = TimeUtils::now();
        player().save_game();
    }
    // With the fresh stamp the cool-down hides the button, so the income cannot be taken twice in
    // a row.
    update_tm();
}

}  // namespace game
