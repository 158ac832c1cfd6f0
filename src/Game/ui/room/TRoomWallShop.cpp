// The room's wall shop. Walls are not kept: only the one in use is the player's, and any other must be paid for anew.
#include "Game/Screen.h"
#include "Game/ui/TPager.h"
#include "Game/ui/room/TRoom.h"

namespace game {
namespace {

// These places are relative to the card, which is the centred panel, and not to the stage.
constexpr Point kFramePlace{34, 66}, kPreviewPlace{48, 80}, kPagerPlace{298, 498};
// The column to the right of the preview.
constexpr double kColumnX = 580, kColumnWidth = 244, kPriceY = 148, kRespectY = 226;
constexpr double kLabelDrop = 6, kLabelHeight = 22, kFigureDrop = 26, kFigureHeight = 38;
constexpr double kAcceptY = 464, kAcceptHeight = 64, kAcceptSize = 26, kAcceptLift = -3;
constexpr Color kInUseColor = 0x62E39B, kTooDearColor = 0xFF5A45;

constexpr Rect inColumn(double y, double height) { return {kColumnX, y, kColumnWidth, height}; }

// A wall without a price can be taken with any balance; a priced one needs at least its full cost,
// so an exact match is enough.
bool canAfford(const DWall& wall) { return !wall.isPriced() || player().money >= wall.cost; }

int wallCount() { return static_cast<int>(DConfig::walls.size()); }

}  // namespace

// Runs once from the room's constructor and leaves the shop hidden. The card has to exist before
// show_shop is called, because turnTo writes straight to its pager and texts.
void TRoom::buildShop() {
    wall_container = &add<Sprite>(At{0, 0, "wall_shop"});
    wall_container->add<TVeil>();
    TPanel& panel = keepCentred(wall_container->add<TPanel>());
    buildCard(panel);
    panel.addTitle(DLang::ui("txt_wall_name"));
    panel.addCloseButton([this] { hide_shop(); }).setName("btn_return_room");
    hide_shop();
}

void TRoom::buildCard(Sprite& card) {
    // Lays a plate with a fixed heading and an empty figure under it, and returns the figure so
    // that update_wall can fill it. For the price at y = 148 the heading starts at 154 and the
    // figure at 174.
    const auto addPlate = [&](double y, const char* key, const char* name, Color color) {
        card.add<TPicture>({kColumnX, y}, "room", "img_wall_1");
        addLine(card, {"", inColumn(y + kLabelDrop, kLabelHeight), 16, DLang::GRAY, Align::Center, key});
        return &addLine(card, {name, inColumn(y + kFigureDrop, kFigureHeight), 30, color});
    };
    txt_cost_count = addPlate(kPriceY, "txt_wall_cost", "txt_cost_count", DLang::GOLD);
    txt_add_respect_count = addPlate(kRespectY, "txt_wall_respect", "txt_add_respect_count", DLang::WHITE);
    txt_wall_name = &addLine(card, {"txt_wall_title", inColumn(64, 78), 29, DLang::YELOW}).setOutline();
    addLine(card, {"", inColumn(304, 152), 17, DLang::GRAY, Align::Center, "txt_wall_desc"});

    card.add<TPicture>({kFramePlace.x, kFramePlace.y}, "room", "img_wall_2");
    bg_current_wall = &card.add<TPicture>({kPreviewPlace.x, kPreviewPlace.y, "bg_current_wall"}, "wall", "bg_1");
    pager = &card.add<TPager>(
        At{kPagerPlace.x, kPagerPlace.y, "txt_list"}, [this] { onPrevWall(); }, [this] { onNextWall(); });

    // The message and the button share one place in the column, and update_wall makes sure that
    // just one of them shows.
    txt_enought = &addLine(card, {"txt_enought", inColumn(kAcceptY, kAcceptHeight), 24, DLang::WHITE}).setOutline();
    btn_buy = &card.add<TextToButton>({kColumnX, kAcceptY}, "room", "btn_accept_wall", DLang::ui("txt_wall_accept"))
                   .setTextFormat(DLang::FONT_FGH, kAcceptSize, DLang::LABEL)
                   .setTextPosition(0, kAcceptLift)
                   .onClick([this] { onBuyWall(); });
}

// The shop opens at the first wall each time, whichever wall is in use or was looked at last.
void TRoom::show_shop() {
    wall_container->setVisible(true);
    turnTo(1);
}

void TRoom::hide_shop() { wall_container->setVisible(false); }

// At either end the arrow stays on the wall, but still writes the counter and refreshes the card.
void TRoom::onPrevWall() { turnTo(std::clamp(list_id - 1, 1, wallCount())); }

// On the last of, say, twelve walls the sum is 13 and is held at 12.
void TRoom::onNextWall() { turnTo(std::clamp(list_id + 1, 1, wallCount())); }

// The new number must be stored before update_wall, which reads the wall from list_id. The same
// number is the page shown by the pager and the id looked up in the configuration.
void TRoom::turnTo(int number) {
    list_id = number;
    pager->show(list_id, wallCount());
    update_wall();
}

void TRoom::update_wall() {
    const DWall* wall = DConfig::getWall(list_id);
    // With no such wall the card keeps what it showed before.
    if (!wall) return;
    txt_wall_name->setText(DLang::getText(wall->name));
    bg_current_wall->show("wall", numbered("bg_", wall->id));
    // A wall without a price leaves both figures blank, as it neither costs money nor brings
    // respect.
    txt_cost_count->setText(wall->isPriced() ? std::to_string(wall->cost) + "$" : "");
    txt_add_respect_count->setText(wall->isPriced() ? numbered("+ ", wall->respect) : "");

    // Three cases follow: the wall in use shows the "in use" message, an affordable one shows the
    // button, and one that is too dear shows the other message. Being in use comes first, so the
    // current wall is never offered again, however much money there is.
    const bool isInUse = player().wall_id == list_id;
    btn_buy->setVisible(!isInUse && canAfford(*wall));
    txt_enought->setVisible(!btn_buy->visible());
    txt_enought->setColor(isInUse ? kInUseColor : kTooDearColor);
    txt_enought->setText(DLang::ui(isInUse ? "txt_wall_buys" : "txt_wall_enought"));
}

// Checks the wall and the balance again for itself instead of relying on the button's visibility,
// so nothing is charged when either test fails.
void TRoom::onBuyWall() {
    const DWall* wall = DConfig::getWall(list_id);
    if (!wall || !canAfford(*wall)) return;
    {
        // The inner scope keeps the batch alive through the wall change, the payment, the respect
        // and the save, and ends it before the screen is refreshed.
        const MPlayer::Batch purchase = player().batch();
        player().update_wall(wall->id);
        if (wall->isPriced()) {
            player().remove_money(wall->cost);
            player().add_respect(wall->respect);
        }
        player().save_game();
    }
    // The room behind the shop is brought up to date by hand, its wall and its respect. The card
    // is refreshed last and then finds the bought wall in use, so the button gives way to the
    // message.
    showWall(wall->id);
    txt_respect_count->setText(numberText(player().respects));
    update_wall();
}

}  // namespace game
